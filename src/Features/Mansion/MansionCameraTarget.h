#pragma once

#include "Engine/Math/Vector.h"
#include "Game/ICameraTarget.h"

namespace Orvane::Features::Mansion {

// The point the camera follows inside the mansion; the mansion moves it and sets every member itself.
class MansionCameraTarget final : public ::Orvane::Camera::ICameraTarget {
public:
    ::Orvane::Camera::CameraTargetMode mode = ::Orvane::Camera::CameraTargetMode::Mansion;
    Engine::Vector3 position{0.0f};
    Engine::Vector3 cameraDynamicOffset{0.0f};
    Engine::Vector3 cameraDynamicRotate{0.0f};

    Engine::Vector3 Position() const override { return position; }
    ::Orvane::Camera::CameraTargetMode Mode() const override { return mode; }
    Engine::Vector3 CameraDynamicOffset() const override { return cameraDynamicOffset; }
    Engine::Vector3 CameraDynamicRotate() const override { return cameraDynamicRotate; }
};

}  // namespace Orvane::Features::Mansion
