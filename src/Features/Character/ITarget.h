#pragma once

#include "Engine/Math/Vector.h"

namespace Orvane::Features::Character {

// Something the player's aim can lock on: where markers and shots point at it.
class ITarget {
public:
    virtual ~ITarget() = default;
    virtual Engine::Vector3 TargetPosition() const = 0;
};

}  // namespace Orvane::Features::Character
