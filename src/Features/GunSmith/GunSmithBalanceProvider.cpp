/*
 * Builds the balance from the published timeline, withdrawing the earlier publication first
 * because assigning the new balance destroys the old one.
 */
#include "Features/GunSmith/GunSmithBalanceProvider.h"

#include "Core/Context/GameContext.h"
#include "Features/Simulation/SimulationData.h"

namespace Orvane::Features::GunSmith {

Engine::Task<void> GunSmithBalanceProvider::Provide(Core::GameContext& ctx) {
    publications_.Withdraw();
    balance = std::make_unique<GunSmithBalance>(*ctx.Get<Simulation::SimulationData>());
    publications_.Slot<GunSmithBalance>(ctx, balance.get());
    co_return;
}

}  // namespace Orvane::Features::GunSmith
