#pragma once

#include <memory>
#include <vector>

#include "Core/Context/Bin.h"
#include "Core/Context/Publications.h"
#include "Engine/Math/Vector.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Transform.h"
#include "Features/Hud/HUDAction.h"
#include "Features/Minimap/IMapElement.h"
#include "Game/ICameraTarget.h"

namespace Orvane::Engine {
class NavMeshAgent;
class ParticleSystem;
class ShapeRenderer;
}  // namespace Orvane::Engine

namespace Orvane::Features::Cars {

// A mark a wheel leaves on the road. Its trail shows exactly while the mark is enabled.
class SkidMark final : public Engine::Component {
public:
    Engine::ShapeRenderer* skidMark = nullptr;
    Engine::ParticleSystem* smoke = nullptr;
    float fadeOutSpeed = 0.0f;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// A car of the city. Walking into its trigger offers the Drive action; taking it gets the player in. While
// the player sits in it the camera follows the car and the minimap shows it as the player. It does not
// drive.
class CarCore final : public Engine::Component,
                      public ::Orvane::Camera::ICameraTarget,
                      public Minimap::IMapElement,
                      public Hud::IOnHudAction,
                      public Engine::ITriggerListener {
public:
    // The car's transform (its own while unset), and what it is built of: nothing reads the parts while
    // cars do not drive.
    Engine::Transform* tr = nullptr;
    Engine::NavMeshAgent* agent = nullptr;
    std::vector<SkidMark*> skidMarks;
    Engine::Transform* bodyMesh = nullptr;
    Engine::Transform* frontWheels[2] = {nullptr, nullptr};
    Engine::Transform* rearWheels[2] = {nullptr, nullptr};

    // Its Drive offer, made once by Init, and the bin it is offered in.
    std::unique_ptr<Hud::HUDAction> hudAction;
    Core::Bin<Hud::HUDAction*>* hudActions = nullptr;

    // Makes the Drive offer and keeps the car's heading its own.
    void Init(Core::GameContext& ctx);
    // The player sits in it: it joins the car and camera-target bins and gets the player's marker.
    void Seat();
    // Out of those roles again. Nothing once the game it was made in is gone (Forget).
    void Unseat();
    bool Seated() const { return !driven_.Empty(); }
    // Lets go of the game's bins, which are going.
    void Forget();
    // Whether the Drive offer is on the display now.
    bool Offered() const;
    // Takes the Drive offer off the display.
    void Withdraw();

    void OnHudAction(Core::GameContext& ctx) override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    Engine::Vector3 Position() const override { return Tr().position(); }
    Engine::Quaternion Rotation() const override { return Tr().rotation(); }
    bool IsPlayer() const override { return true; }
    ::Orvane::Camera::CameraTargetMode Mode() const override {
        return ::Orvane::Camera::CameraTargetMode::Car;
    }
    Engine::Vector3 CameraDynamicOffset() const override { return Engine::Vector3{0.0f}; }
    Engine::Vector3 CameraDynamicRotate() const override { return Engine::Vector3{0.0f}; }

protected:
    void OnDestroy() override;

private:
    const Engine::Transform& Tr() const { return tr != nullptr ? *tr : transform(); }

    Core::GameContext* ctx_ = nullptr;
    Core::Publications driven_;
    bool mapped_ = false;
};

}  // namespace Orvane::Features::Cars
