#pragma once

#include "Engine/Math/Vector.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Transform.h"
#include "Game/ICameraTarget.h"

namespace Orvane::Features::EliteTraining {

// The coffee shop building, as the camera follows it: its own place, no extra offset.
class EliteTrainingCore final : public Engine::Component, public ::Orvane::Camera::ICameraTarget {
public:
    Engine::Vector3 Position() const override { return transform().position(); }
    ::Orvane::Camera::CameraTargetMode Mode() const override {
        return ::Orvane::Camera::CameraTargetMode::Gym;
    }
    Engine::Vector3 CameraDynamicOffset() const override { return Engine::Vector3{0.0f}; }
    Engine::Vector3 CameraDynamicRotate() const override { return Engine::Vector3{0.0f}; }
};

}  // namespace Orvane::Features::EliteTraining
