#pragma once

#include <string>

#include "Game/IReward.h"

namespace Orvane::Features::ItemsMerge {

// Makes the merge building available and, when the player can pay for it, shows its unlock bar and
// points the camera at it.
class ItemMergeReward final : public Game::PlainRewardOf<ItemMergeReward> {
public:
    std::string VisualName() const override { return key; }

    void Construct(Core::GameContext&) override { icon = "GunStore"; }
    // Throws std::logic_error when the game has no merge building.
    void Apply(Core::GameContext& ctx) override;
    void ShowIfUnique(Core::GameContext&) override {}
    // No silent form: throws std::logic_error.
    void ApplySilent(Core::GameContext& ctx) override;
};

}  // namespace Orvane::Features::ItemsMerge
