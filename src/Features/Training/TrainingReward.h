#pragma once

#include <string>

#include "Game/IReward.h"

namespace Orvane::Features::Training {

// Offers the gym to the player: its unlock bar shows from then on.
class TrainingReward final : public Game::PlainRewardOf<TrainingReward> {
public:
    std::string VisualName() const override { return key; }

    void Construct(Core::GameContext&) override { icon = "Dumbell"; }
    // Makes the first gym available; throws std::logic_error when the game has none.
    void Apply(Core::GameContext& ctx) override;
    void ShowIfUnique(Core::GameContext&) override {}
    // Nothing offers the gym silently: throws std::logic_error.
    void ApplySilent(Core::GameContext& ctx) override;
};

}  // namespace Orvane::Features::Training
