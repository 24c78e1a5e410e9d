#pragma once

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Game {

// The gym's answer to its badge, so that the badges need not know the gym: some unlocked gym has a line
// whose next level the player can pay now.
class IGymBadge {
public:
    virtual ~IGymBadge() = default;
    virtual bool AnyUpgradeAffordable(Core::GameContext& ctx) const = 0;
};

}  // namespace Orvane::Game
