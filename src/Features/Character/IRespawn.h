#pragma once

#include "Engine/Math/Vector.h"
#include "Engine/Scene/Component.h"

namespace Orvane::Features::Character {

// A place where the player's character may come back to life.
class IRespawn {
public:
    virtual ~IRespawn() = default;
    virtual Engine::Vector3 Position() const = 0;
    virtual bool IsLocked() const = 0;
};

// The gym, in a bin of its own: once the first one is open, the character always comes back to life at
// it, however far away.
class IGymRespawn : public IRespawn {};

// The location's first spawn point: always open.
class InitialRespawn final : public Engine::Component, public IRespawn {
public:
    Engine::Vector3 position{0.0f};

    Engine::Vector3 Position() const override { return position; }
    bool IsLocked() const override { return false; }
};

}  // namespace Orvane::Features::Character
