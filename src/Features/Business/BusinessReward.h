#pragma once

#include <string>

#include "Game/IReward.h"

namespace Orvane::Features::Business {

// The unlock of a timed business of the city; `key` is the business key.
class BusinessReward final : public Game::PlainRewardOf<BusinessReward> {
public:
    std::string VisualName() const override { return key; }

    void Construct(Core::GameContext& ctx) override;
    // Unlocks the business, asks for a rating and shows the player the building. A key with no
    // business model or no building throws std::out_of_range before anything is changed.
    void Apply(Core::GameContext& ctx) override;
    void ShowIfUnique(Core::GameContext&) override {}
    // An unlock always shows the building: there is no silent form, so this throws std::logic_error.
    void ApplySilent(Core::GameContext& ctx) override;
};

}  // namespace Orvane::Features::Business
