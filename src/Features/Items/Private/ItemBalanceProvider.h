#pragma once

#include <memory>
#include <string>

#include "Core/Context/Publications.h"
#include "Core/Providers/DataProvider.h"
#include "Engine/Assets/AssetJson.h"

namespace Orvane::Features::Simulation {
class SimulationData;
}

namespace Orvane::Features::Items {

class ItemBalance;

// Builds the item balance from the progression timeline and publishes it, with the timeline, in the
// context; adds the console's item print.
class ItemBalanceProvider final : public Core::DataProvider {
public:
    ItemBalanceProvider();
    ~ItemBalanceProvider() override;

    // The asset key of the timeline.
    std::string simulationData;

    // {"simulationData": asset key}
    void ReadData(const Engine::AssetNode& node);
    Engine::Task<void> Provide(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext& ctx) override;

    // Fills the balance's price tables from a timeline's money income.
    static void FillCosts(ItemBalance& balance, const Simulation::SimulationData& timeline);

private:
    std::unique_ptr<ItemBalance> balance_;
    Core::Publications publications_;  // after the balance: withdrawn before it goes
};

}  // namespace Orvane::Features::Items
