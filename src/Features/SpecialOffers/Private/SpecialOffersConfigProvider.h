#pragma once

#include <array>
#include <string>

#include "Core/Context/Publications.h"
#include "Core/Providers/DataProvider.h"
#include "Features/SpecialOffers/SpecialOffersConfig.h"

namespace Orvane::Engine {
class AssetNode;
}
namespace Orvane::Features::Simulation {
class SimulationData;
}

namespace Orvane::Features::SpecialOffers {

// Builds the 19 district offers in code; only their money comes from the progression timeline.
class SpecialOffersConfigProvider final : public Core::DataProvider {
public:
    // The timeline asset's key.
    std::string simulationData;

    // {"simulationData": asset key}
    void ReadData(const Engine::AssetNode& node);
    Engine::Task<void> Provide(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext& ctx) override;

    // The nearest multiple of 5000, halves up: 2499.9 -> 0, 2500 -> 5000.
    static double RoundToThousand(double x);
    // The offer money of each district timing: half an hour of the timeline's money income.
    static std::array<double, 20> OfferMoney(const Simulation::SimulationData& timeline);
    static SpecialOffersConfig Build(const std::array<double, 20>& money);

private:
    SpecialOffersConfig config_;
    SpecialOffersBalance balance_;
    Core::Publications publications_;
};

}  // namespace Orvane::Features::SpecialOffers
