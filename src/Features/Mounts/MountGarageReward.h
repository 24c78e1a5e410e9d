#pragma once

#include <string>

#include "Game/IReward.h"

namespace Orvane::Features::Mounts {

// Offers the bike garage for renovation.
class MountGarageReward final : public Game::PlainRewardOf<MountGarageReward> {
public:
    std::string VisualName() const override { return key; }

    // Its icon is the bike's.
    void Construct(Core::GameContext& ctx) override;
    // Marks the garage offered; points the camera at it while its price is out of reach, else shows its
    // renovation bar at once.
    void Apply(Core::GameContext& ctx) override;
    void ShowIfUnique(Core::GameContext&) override {}
    // Throws std::logic_error: the offer is never granted silently.
    void ApplySilent(Core::GameContext& ctx) override;
};

}  // namespace Orvane::Features::Mounts
