#pragma once

#include <string>

#include "Game/IReward.h"

namespace Orvane::Features::House {

// Makes the house available to renovate, unless the A/B test "WithMansion" gives the player the mansion
// in its place (variant "A").
class HouseReward final : public Game::PlainRewardOf<HouseReward> {
public:
    std::string VisualName() const override { return key; }
    void Construct(Core::GameContext& ctx) override;
    void Apply(Core::GameContext& ctx) override;
    void ShowIfUnique(Core::GameContext&) override {}
    void ApplySilent(Core::GameContext&) override {}
};

}  // namespace Orvane::Features::House
