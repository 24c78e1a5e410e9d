#pragma once

#include "Engine/Math/Vector.h"

namespace Orvane::Camera {

// A place in the world told every frame whether the main camera sees it.
class IOnScreen {
public:
    virtual ~IOnScreen() = default;
    virtual bool OnScreen() const = 0;
    virtual void OnScreen(bool onScreen) = 0;
    virtual Engine::Vector3 Position() const = 0;
};

}  // namespace Orvane::Camera
