#pragma once

#include "Engine/Scene/Handle.h"

namespace Orvane::Features::Character {
class UnitCore;
}

namespace Orvane::Features::Shooting {

// A unit the player's aim has locked on, published in the game's Bin<AimTarget> while it stays the
// target: what target markers follow.
struct AimTarget {
    Engine::Handle<Character::UnitCore> unit;

    bool operator==(const AimTarget& other) const { return unit.Get() == other.unit.Get(); }
};

}  // namespace Orvane::Features::Shooting
