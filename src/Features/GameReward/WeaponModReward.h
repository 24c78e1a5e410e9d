#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "Game/IReward.h"

namespace Orvane::Features::GameReward {

// One new weapon modification of the player.
class WeaponModReward final : public PlainRewardOf<WeaponModReward> {
public:
    int32_t level = 1;
    // Fitted into its slot once created.
    bool equip = false;
    // The config's display name; filled by Construct.
    std::string name;
    std::string visualName;

    std::string VisualName() const override { return visualName; }

    // The name and icon of the config of `key`; throws std::out_of_range for a key without one.
    void Construct(Core::GameContext& ctx) override;
    // Creates the modification, fits it when `equip` is set and lights the new-item badge.
    void Apply(Core::GameContext& ctx) override;
    void ApplySilent(Core::GameContext& ctx) override;
    // Queues the reward pop-up.
    void ShowIfUnique(Core::GameContext& ctx) override;
};

// A box of random modifications. Granting it does nothing: its holder first expands it with
// GetRewards.
class RandomWeaponModReward final : public PlainRewardOf<RandomWeaponModReward> {
public:
    // The count drawn, both bounds included.
    int32_t min = 1;
    int32_t max = 1;

    std::string VisualName() const override { return key; }

    void Construct(Core::GameContext& ctx) override;
    void Apply(Core::GameContext&) override {}
    void ApplySilent(Core::GameContext&) override {}
    void ShowIfUnique(Core::GameContext&) override {}

    // Between min and max level-1 modifications of the box's rarity, each of a random kind, not fitted.
    // Rented from Core::ListPool<Reward>; the caller releases it.
    std::unique_ptr<RewardList> GetRewards() const;
};

}  // namespace Orvane::Features::GameReward
