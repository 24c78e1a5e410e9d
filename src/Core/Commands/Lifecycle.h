#pragma once

#include "Core/FrameLoop/UpdateVars.h"

namespace Orvane::Core {

class GameContext;

// The lifecycle a subsystem opts into by implementing these.

// Once, after every provider has finished.
class IAwake {
public:
    virtual ~IAwake() = default;
    virtual void OnAwake(GameContext& gameContext) = 0;
};

// Once, after every subsystem has been woken.
class IStart {
public:
    virtual ~IStart() = default;
    virtual void OnStart(GameContext& gameContext) = 0;
};

// Once per rendered frame.
class IUpdate {
public:
    virtual ~IUpdate() = default;
    virtual void OnUpdate(const UpdateVars& vars) = 0;
};

// Once per physics step, with the step length.
class IFixedUpdate {
public:
    virtual ~IFixedUpdate() = default;
    virtual void OnUpdate(float dt) = 0;
};

}  // namespace Orvane::Core
