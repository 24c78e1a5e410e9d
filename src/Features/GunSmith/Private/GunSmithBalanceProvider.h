#pragma once

#include <memory>
#include <vector>

#include "Core/Context/Publications.h"
#include "Core/Providers/DataProvider.h"
#include "Engine/Assets/AssetJson.h"
#include "Features/GunSmith/GunSmithBalance.h"
#include "Features/GunSmith/GunSmithModel.h"

namespace Orvane::Features::GunSmith {

// Builds the gun smith balance from the progression timeline in the context (published by the item
// balance's provider, which runs first) and its designer rows, and publishes it.
class GunSmithBalanceProvider final : public Core::DataProvider {
public:
    std::unique_ptr<GunSmithBalance> balance;
    std::vector<std::vector<GameResources::ResourceData>> levelUpCosts;
    std::vector<std::vector<ProbabilityData>> probabilities;
    // The smith the location places.
    GunSmithConfig config;

    // {"levelUpCosts": [[{"key", "value"}, ...] per smith level], "probabilities": [[{"rarity",
    // "chance"}, ...] per roll level], "config": {"key", "maxLevel", "rollMaxLevel"}}: amounts and weights
    // not negative, each rarity table not empty.
    void ReadData(const Engine::AssetNode& node);

    Engine::Task<void> Provide(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext&) override { publications_.Withdraw(); }

private:
    Core::Publications publications_;
};

}  // namespace Orvane::Features::GunSmith
