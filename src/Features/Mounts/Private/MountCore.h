#pragma once

#include <memory>
#include <vector>

#include "Core/Context/Bin.h"
#include "Core/Context/Publications.h"
#include "Core/Pools/IPoolable.h"
#include "Core/Providers/SingleStaticDataProvider.h"
#include "Engine/Math/Vector.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Handle.h"
#include "Engine/Scene/Transform.h"
#include "Features/Hud/HUDAction.h"
#include "Features/Minimap/IMapElement.h"
#include "Game/ICameraTarget.h"

namespace Orvane::Engine {
class NavMeshAgent;
}
namespace Orvane::Features::Buildings {
class BuildingActionBar;
}
namespace Orvane::Features::Character {
class CharacterCore;
class UnitCore;
}  // namespace Orvane::Features::Character

namespace Orvane::Features::Mounts {

class MountModel;
class MountView;

// The bike in the city. Parked, it offers the ride everywhere (the display's Drive action and a "RIDE"
// bar over it); ridden, the camera follows it with the cars' tuning shifted by its own offset, and its
// look follows the bike's tier. Its one copy comes from a pool of the bike's template.
class MountCore final : public Engine::Component,
                        public ::Orvane::Camera::ICameraTarget,
                        public Minimap::IMapElement,
                        public Core::IPoolable,
                        public Hud::IOnHudAction,
                        public Engine::ITriggerListener {
public:
    // Its transform (its own while unset).
    Engine::Transform* tr = nullptr;
    // The owned bike: its tier, speed, saved position and riding flag.
    MountModel* model = nullptr;
    Engine::NavMeshAgent* agent = nullptr;
    // The view of the shown tier, and the main view's child per tier (tier 1 first).
    MountView* mountView = nullptr;
    std::vector<MountView*> mountViews;
    std::unique_ptr<Hud::HUDAction> hudAction;
    // The rider while ridden.
    Engine::Handle<Character::CharacterCore> unitCore;
    // Designer data: the camera offset while the bike is followed.
    Engine::Vector3 cameraDynamicOffset{0.0f};
    Core::Bin<Hud::HUDAction*>* hudActions = nullptr;
    // The tier whose view shows; 0 before the first frame.
    int32_t lastTier = 0;
    bool isPlayer = false;
    Core::GameContext* gameContext = nullptr;
    Engine::Handle<Buildings::BuildingActionBar> actionBar;
    // The smoothed steering angle, degrees.
    float angle = 0.0f;
    // Metres ridden over the ground, which turn the wheels, and where the last ridden frame left the bike.
    float distance = 0.0f;
    Engine::Vector3 lastRidden{0.0f};
    // The units it ran into that counted, and the last of them.
    int32_t hits = 0;
    Engine::Handle<Character::UnitCore> lastHit;
    // The views the bike took from their pool, for the reclaim when it goes.
    Engine::Handle<MountView> mainView;

    void Init(MountModel& mountModel, Core::GameContext& ctx);
    void ShowHudAction(bool show);
    // Whether the Drive action to get on is on the display.
    bool Offered() const;
    void OnHudAction(Core::GameContext& ctx) override;
    // Shows exactly the child view of tier t and rides on it.
    void UpdateMountView();
    // Units per second along the ground, eased towards the top speed; 0 without a model.
    float CurrentSpeed() const;
    // Lets go of the game's bins and bars, which are going.
    void Forget();

    void OnTriggerEnter(Engine::Collider&) override {}
    void OnTriggerExit(Engine::Collider&) override {}

    Engine::Vector3 Position() const override { return Tr().position(); }
    Engine::Quaternion Rotation() const override { return Tr().rotation(); }
    bool IsPlayer() const override { return isPlayer; }
    ::Orvane::Camera::CameraTargetMode Mode() const override {
        return ::Orvane::Camera::CameraTargetMode::Car;
    }
    Engine::Vector3 CameraDynamicOffset() const override { return cameraDynamicOffset; }
    Engine::Vector3 CameraDynamicRotate() const override { return Engine::Vector3{0.0f}; }

    Engine::Transform& Transform() override { return tr != nullptr ? *tr : transform(); }
    void OnGet(Core::GameContext&) override {}
    // Parked far out of the city.
    void OnReclaim(Core::GameContext&) override;
    // Destroys the bike's scene object.
    void Dispose() override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    const Engine::Transform& Tr() const { return tr != nullptr ? *tr : transform(); }
};

// The pool of the bike's one scene object. Designer data: {"asset": template key, "warmUp", "amount"}.
class MountCoreProvider final : public Core::SingleStaticDataProvider<MountCore> {};

// A unit the bike ran into, waiting for the collision system's next frame.
struct MountCollisionData {
    Engine::Handle<Character::UnitCore> target;
    Engine::Handle<MountCore> mount;
};

}  // namespace Orvane::Features::Mounts
