#pragma once

#include <cstdint>
#include <string>

#include "Game/IReward.h"

namespace Orvane::Features::GunSmith {

// Offers the gun smith's building: its unlock bar shows from then on. Quests grant it.
class GunSmithReward final : public Game::PlainRewardOf<GunSmithReward> {
public:
    std::string VisualName() const override { return key; }

    void Construct(Core::GameContext&) override { icon = "GunStore"; }
    // Throws std::logic_error when the game has no gun smith.
    void Apply(Core::GameContext& ctx) override;
    void ShowIfUnique(Core::GameContext&) override {}
    // No silent form: throws std::logic_error.
    void ApplySilent(Core::GameContext& ctx) override;
};

// Points the camera at the gun smith with "Gun Smith Tier N unlocked" when the player can pay for its
// building; nothing otherwise, and nothing in a city without the smith.
class GunSmithTierAvailableReward final : public Game::PlainRewardOf<GunSmithTierAvailableReward> {
public:
    int32_t level = 0;

    explicit GunSmithTierAvailableReward(int32_t tier = 0) : level(tier) {}

    std::string VisualName() const override { return key; }
    void Construct(Core::GameContext&) override { icon = "GunStore"; }
    void Apply(Core::GameContext& ctx) override;
    void ShowIfUnique(Core::GameContext&) override {}
    void ApplySilent(Core::GameContext&) override {}
};

}  // namespace Orvane::Features::GunSmith
