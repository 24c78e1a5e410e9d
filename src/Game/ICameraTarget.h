#pragma once

#include <cstdint>

#include "Engine/Math/Vector.h"

namespace Orvane::Game {

enum class CameraTargetMode : int32_t { Player = 0, Car = 1, Gym = 2, Battle = 3, Mansion = 4 };

// Whatever the rig follows: the character, a vehicle, a building or a level.
class ICameraTarget {
public:
    virtual ~ICameraTarget() = default;
    virtual Engine::Vector3 Position() const = 0;
    virtual CameraTargetMode Mode() const = 0;
    virtual Engine::Vector3 CameraDynamicOffset() const = 0;
    // Euler angles in degrees.
    virtual Engine::Vector3 CameraDynamicRotate() const = 0;
};

}  // namespace Orvane::Game

// Named as Camera::... by the rig and by everything it follows.
namespace Orvane::Camera {
using Game::CameraTargetMode;
using Game::ICameraTarget;
}  // namespace Orvane::Camera
