#pragma once

#include <string>

#include "Game/IReward.h"

namespace Orvane::Features::ExpensiveTraining {

// Makes the advanced training available.
class ExpensiveTrainingReward final : public Game::PlainRewardOf<ExpensiveTrainingReward> {
public:
    std::string VisualName() const override { return key; }

    void Construct(Core::GameContext&) override { icon = "Dumbell"; }
    // Throws std::logic_error when the game has no advanced training.
    void Apply(Core::GameContext& ctx) override;
    void ShowIfUnique(Core::GameContext&) override {}
    // No silent form: throws std::logic_error.
    void ApplySilent(Core::GameContext& ctx) override;
};

}  // namespace Orvane::Features::ExpensiveTraining
