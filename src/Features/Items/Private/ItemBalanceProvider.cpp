/*
 * Prices items from the Money income of a progression timeline. ReadData must come first, as it
 * stores the asset key that Provide loads the timeline by. Provide fills the balance before
 * publishing it, and Dispose undoes the commands and the publications.
 */
#include "Features/Items/Private/ItemBalanceProvider.h"

#include <cmath>

#include "Core/Context/AssetObjects.h"
#include "Core/Context/GameContext.h"
#include "Features/Items/ItemBalance.h"
#include "Features/Items/Private/ItemConsoleCommands.h"
#include "Features/Simulation/SimulationData.h"

namespace Orvane::Features::Items {

namespace {

// Play times (minutes) whose money income prices the tiers.
constexpr float CostTimes[16] = {5,    40,   120,  225,  400,  650,  1000, 1500,
                                 2000, 2600, 2600, 2600, 2600, 2600, 2600, 2600};

// Under the default rounding mode ties go to the even number: 2.5 gives 2 and 3.5 gives 4.
double RoundHalfEven(double value) {
    return std::nearbyint(value);
}

}  // namespace

// Defined here, where ItemBalance is complete; the header only declares it, and unique_ptr needs
// the full type to delete it.
ItemBalanceProvider::ItemBalanceProvider() = default;
ItemBalanceProvider::~ItemBalanceProvider() = default;

void ItemBalanceProvider::ReadData(const Engine::AssetNode& node) {
    simulationData = node.String("simulationData");
}

// The first nominal cost is fixed at 1. With an income of 0.5 at the 40-minute mark,
// NominalCost[1] is 30 and UpgradeCost[1] is 900. Neither table may be longer than the 16 entries
// of CostTimes.
void ItemBalanceProvider::FillCosts(ItemBalance& balance, const Simulation::SimulationData& timeline) {
    balance.NominalCost[0] = 1;
    for (std::size_t i = 1; i < balance.NominalCost.size(); ++i)
        balance.NominalCost[i] = RoundHalfEven(timeline.GetGps(CostTimes[i], "Money") * 60);
    for (std::size_t j = 0; j < balance.UpgradeCost.size(); ++j)
        balance.UpgradeCost[j] = RoundHalfEven(timeline.GetGps(CostTimes[j], "Money") * 1800);
}

Engine::Task<void> ItemBalanceProvider::Provide(Core::GameContext& ctx) {
    Simulation::SimulationData& timeline =
        Core::AssetObjects::Load<Simulation::SimulationData>(simulationData);
    balance_ = std::make_unique<ItemBalance>();
    FillCosts(*balance_, timeline);
    publications_.Slot<Simulation::SimulationData>(ctx, &timeline);
    publications_.Slot<ItemBalance>(ctx, balance_.get());
    ItemConsoleCommands::Add(*balance_, ctx);
    co_return;
}

void ItemBalanceProvider::Dispose(Core::GameContext&) {
    // The balance is null if Provide has not run.
    if (balance_ != nullptr)
        ItemConsoleCommands::Remove(*balance_);
    publications_.Withdraw();
}

}  // namespace Orvane::Features::Items
