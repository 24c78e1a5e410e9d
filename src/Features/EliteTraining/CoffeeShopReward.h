#pragma once

#include <string>

#include "Game/IReward.h"

namespace Orvane::Features::EliteTraining {

// Announces the coffee shop: makes it available and shows the player each wired shop.
class CoffeeShopReward final : public Game::PlainRewardOf<CoffeeShopReward> {
public:
    std::string VisualName() const override { return key; }

    void Construct(Core::GameContext& ctx) override;
    // With the shop left out of the game there is no building to show: only `available` changes.
    void Apply(Core::GameContext& ctx) override;
    void ShowIfUnique(Core::GameContext&) override {}
    void ApplySilent(Core::GameContext&) override {}
};

}  // namespace Orvane::Features::EliteTraining
