#pragma once

#include "Engine/Math/Vector.h"

namespace Orvane::Game {

// A place in the world told every frame whether the main camera sees it.
class IOnScreen {
public:
    virtual ~IOnScreen() = default;
    virtual bool OnScreen() const = 0;
    virtual void OnScreen(bool onScreen) = 0;
    virtual Engine::Vector3 Position() const = 0;
};

}  // namespace Orvane::Game

// Named as Camera::IOnScreen by the rig's visibility pass and the places it tells.
namespace Orvane::Camera {
using Game::IOnScreen;
}  // namespace Orvane::Camera
