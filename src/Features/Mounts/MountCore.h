#pragma once

#include "Core/Pools/IPoolable.h"
#include "Core/Providers/SingleStaticDataProvider.h"
#include "Engine/Math/Vector.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Transform.h"
#include "Game/ICameraTarget.h"

namespace Orvane::Features::Mounts {

// The bike, as the camera follows it while ridden: it uses the cars' tuning, shifted by its own offset.
// Its one copy comes from a pool of the bike's template.
class MountCore final : public Engine::Component,
                        public ::Orvane::Camera::ICameraTarget,
                        public Core::IPoolable {
public:
    // Its transform (its own while unset).
    Engine::Transform* tr = nullptr;
    // Designer data: the camera offset while the bike is followed.
    Engine::Vector3 cameraDynamicOffset{0.0f};

    Engine::Vector3 Position() const override { return (tr != nullptr ? *tr : transform()).position(); }
    ::Orvane::Camera::CameraTargetMode Mode() const override {
        return ::Orvane::Camera::CameraTargetMode::Car;
    }
    Engine::Vector3 CameraDynamicOffset() const override { return cameraDynamicOffset; }
    Engine::Vector3 CameraDynamicRotate() const override { return Engine::Vector3{0.0f}; }

    Engine::Transform& Transform() override { return tr != nullptr ? *tr : transform(); }
    void OnGet(Core::GameContext&) override {}
    void OnReclaim(Core::GameContext&) override {}
    // Destroys the bike's scene object.
    void Dispose() override;
};

// The pool of the bike's one scene object. Designer data: {"asset": template key, "warmUp", "amount"}.
class MountCoreProvider final : public Core::SingleStaticDataProvider<MountCore> {};

}  // namespace Orvane::Features::Mounts
