#pragma once

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::BossesMap {

// The live boss fight.
class BossArenaFacade final {
public:
    // While frozen (the fight's countdown) the player's sticks read as released.
    static void SetFreezeBossAndPlayer(Core::GameContext& ctx, bool freeze);
};

}  // namespace Orvane::Features::BossesMap
