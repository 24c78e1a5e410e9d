#pragma once

#include "Engine/Math/Vector.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Transform.h"
#include "Game/ICameraTarget.h"

namespace Orvane::Features::Cars {

// A car of the city, as the camera follows it while the player drives.
class CarCore final : public Engine::Component, public ::Orvane::Camera::ICameraTarget {
public:
    // The car's transform (its own while unset).
    Engine::Transform* tr = nullptr;

    Engine::Vector3 Position() const override { return (tr != nullptr ? *tr : transform()).position(); }
    ::Orvane::Camera::CameraTargetMode Mode() const override {
        return ::Orvane::Camera::CameraTargetMode::Car;
    }
    Engine::Vector3 CameraDynamicOffset() const override { return Engine::Vector3{0.0f}; }
    Engine::Vector3 CameraDynamicRotate() const override { return Engine::Vector3{0.0f}; }
};

}  // namespace Orvane::Features::Cars
