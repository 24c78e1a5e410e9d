#pragma once

#include "Game/IReward.h"

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::GameReward {

// Offers special drops (spawners, the bosses map).
class ISpecialDropProvider {
public:
    virtual ~ISpecialDropProvider() = default;
    // Fills `drops` (emptied first).
    virtual void GetSpecialDrops(Core::GameContext& ctx, RewardList& drops) = 0;
};

}  // namespace Orvane::Features::GameReward
