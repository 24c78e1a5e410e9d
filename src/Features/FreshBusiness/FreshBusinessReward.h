#pragma once

#include <string>

#include "Game/IReward.h"

namespace Orvane::Features::FreshBusiness {

// A production business unlocked without payment; `key` is the business key.
class FreshBusinessReward final : public Game::PlainRewardOf<FreshBusinessReward> {
public:
    std::string VisualName() const override { return key; }

    // The business's icon. Throws std::out_of_range for a key without a business.
    void Construct(Core::GameContext& ctx) override;
    // Unlocks the business, points the camera at its building and asks for a rating. Throws
    // std::out_of_range, changing nothing, for a key without a business or a building.
    void Apply(Core::GameContext& ctx) override;
    void ShowIfUnique(Core::GameContext&) override {}
    // Only unlocks it.
    void ApplySilent(Core::GameContext& ctx) override;
};

}  // namespace Orvane::Features::FreshBusiness
