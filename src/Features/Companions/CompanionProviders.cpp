/*
 * Builds the crew's balance from the timeline asset named in the provider's node and publishes a
 * pointer to it until disposal.
 */
#include "Features/Companions/CompanionProviders.h"

#include "Core/Context/AssetObjects.h"
#include "Features/Simulation/SimulationData.h"

namespace Orvane::Features::Companions {

CompanionBalanceProvider::CompanionBalanceProvider() = default;
CompanionBalanceProvider::~CompanionBalanceProvider() = default;

void CompanionBalanceProvider::ReadData(const Engine::AssetNode& node) {
    simulationData = node.String("simulationData");
}

Engine::Task<void> CompanionBalanceProvider::Provide(Core::GameContext& ctx) {
    balance = std::make_unique<CompanionBalance>();
    // Runs before the balance is published, so the slots are already priced when the context gets
    // the pointer.
    balance->CalcSlotGps(Core::AssetObjects::Load<Simulation::SimulationData>(simulationData));
    publications_.Slot<CompanionBalance>(ctx, balance.get());
    co_return;
}

void CompanionBalanceProvider::Dispose(Core::GameContext&) {
    publications_.Withdraw();
}

}  // namespace Orvane::Features::Companions
