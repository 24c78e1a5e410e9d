/*
 * Publishes two sets of data to the game context and ties a console command to each. One provider
 * puts its business configs into a key bin; the other loads a timeline, computes the balance from
 * it and publishes that. In both, Provide adds the command last and Dispose removes it first, so
 * the command does not outlive the data it reads.
 */
#include "Features/FreshBusiness/Private/FreshBusinessProviders.h"

#include "Core/Context/AssetObjects.h"
#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Utils/StringHash.h"
#include "Features/EliteTraining/EliteTrainingBalance.h"
#include "Features/FreshBusiness/FreshBusinessBalance.h"
#include "Features/FreshBusiness/Private/BusinessWindowCommands.h"
#include "Features/FreshBusiness/Private/PriceConsoleCommands.h"
#include "Features/Simulation/SimulationData.h"

namespace Orvane::Features::FreshBusiness {

FreshBusinessesProvider::FreshBusinessesProvider() : configs(BuildFreshBusinessConfigs()) {}

Engine::Task<void> FreshBusinessesProvider::Provide(Core::GameContext& ctx) {
    Core::KeyBin<FreshBusinessConfig*>& bin = ctx.GetKeyBin<FreshBusinessConfig*>();
    // The bin receives pointers into `configs`, so the vector must not grow, shrink or be
    // reassigned while they are published.
    for (FreshBusinessConfig& config : configs)
        publications_.ToKeyBin(bin, Core::StringHash(config.key), &config);
    BusinessWindowCommands::Add(*this, ctx);
    co_return;
}

void FreshBusinessesProvider::Dispose(Core::GameContext&) {
    BusinessWindowCommands::Remove(*this);
    publications_.Withdraw();
}

// Defined here because the header only declares FreshBusinessBalance, and destroying a unique_ptr
// needs the full type.
FreshBusinessBalanceProvider::FreshBusinessBalanceProvider() = default;
FreshBusinessBalanceProvider::~FreshBusinessBalanceProvider() = default;

void FreshBusinessBalanceProvider::ReadData(const Engine::AssetNode& node) {
    data = node.String("data");
}

Engine::Task<void> FreshBusinessBalanceProvider::Provide(Core::GameContext& ctx) {
    const auto& timeline = Core::AssetObjects::Load<Simulation::SimulationData>(data);
    balance_ = std::make_unique<FreshBusinessBalance>();
    balance_->coffeeShop = ctx.Get<EliteTraining::EliteTrainingBalance>();
    // The averages are computed before the balance is published, so no reader of the slot meets it
    // half filled.
    balance_->CalcAverageGps(timeline);
    publications_.Slot<FreshBusinessBalance>(ctx, balance_.get());
    PriceConsoleCommands::Add(*balance_, ctx);
    co_return;
}

void FreshBusinessBalanceProvider::Dispose(Core::GameContext&) {
    // Without a finished Provide there may be no balance to detach.
    if (balance_ != nullptr)
        PriceConsoleCommands::Remove(*balance_);
    publications_.Withdraw();
}

}  // namespace Orvane::Features::FreshBusiness
