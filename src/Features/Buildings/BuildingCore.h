#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Boot/SceneProvider.h"
#include "Core/Context/Bin.h"
#include "Core/Context/Subscription.h"
#include "Core/Pools/IPoolable.h"
#include "Core/SaveTree/DataVar.h"
#include "Engine/Math/Vector.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Handle.h"
#include "Features/Character/IRespawn.h"
#include "Game/UI/HUDAction.h"

namespace Orvane::Core {
class GameContext;
}
namespace Orvane::Engine {
class AnimationSequence;
class GameObject;
class Transform;
}  // namespace Orvane::Engine

namespace Orvane::Features::Buildings {

// A building the player unlocks or enters, on its scene object. It ties the object to its feature's model
// through one bool state: the locked or the unlocked dressing, an animation on a live unlock, the HUD
// action while the player stands in its trigger volume (unlocked only), and the calls OnScreen and
// OffScreen that BuildingCoreSubsystem makes when it comes into view and leaves it.
//
// The owning feature gives the core its model, adds it to the context's bin of BuildingCore* and then
// calls Init.
class BuildingCore : public Engine::Component,
                     public Core::IPoolable,
                     public Engine::ITriggerListener,
                     public Game::UI::IOnHudAction,
                     public Character::IRespawn {
public:
    Engine::Transform* tr = nullptr;
    std::vector<Engine::GameObject*> turnOff;  // shown while locked
    std::vector<Engine::GameObject*> turnOn;   // shown while unlocked
    // Kept by the on-screen test.
    bool visible = false;
    Engine::Vector3 pos{0.0f};
    Engine::Quaternion rot{1.0f, 0.0f, 0.0f, 0.0f};
    std::unique_ptr<Game::UI::HUDAction> hudAction;
    Core::Bin<Game::UI::HUDAction*>* actionsBin = nullptr;
    Core::Subscription<bool> sub;
    Core::GameContext* ctx = nullptr;
    bool inited = false;
    Engine::Handle<Engine::AnimationSequence> stateChangeAnimation;

    Engine::Transform& Transform() override;
    void OnGet(Core::GameContext&) override {}
    void OnReclaim(Core::GameContext& ctx) override;
    void Dispose() override;

    bool IsPlayer() const { return false; }
    Engine::Quaternion Rotation() const { return rot; }
    Engine::Vector3 Position() const override { return pos; }
    void OnHudAction(Core::GameContext& context) override { OnBuildingEnter(context); }

    // Takes the object's own transform and, as the dressing by state, its children named `lockedName`
    // (shown while locked) and `unlockedName` (shown while unlocked).
    void TakeDressing(std::string_view lockedName, std::string_view unlockedName);
    // Derived cores call this first, then make hudAction.
    virtual void Init(Core::GameContext& context);
    // Applies the dressing of `unlocked`; on a change from locked to unlocked plays the animation.
    virtual void OnStateChange(bool old, bool unlocked, Core::GameContext& context);

    // Only the player's collider counts, and only once Init ran and while the building is unlocked.
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    virtual void OnActionZoneEnter(Core::GameContext&) {}
    virtual void OnActionZoneExit(Core::GameContext&) {}

    virtual Core::DataVar<bool>& GetState() = 0;
    virtual bool IsUnlocked() const = 0;
    virtual void OnBuildingEnter(Core::GameContext& context) = 0;
    virtual void OnBuildingExit(Core::GameContext& context) = 0;
    virtual void OnScreen(Core::GameContext& context) = 0;
    virtual void OffScreen(Core::GameContext& context) = 0;
    bool IsLocked() const override = 0;

    // The name "print buildings" lists it by: its feature's key, else its object's name.
    virtual std::string BuildingKey() const;
    // Whether the HUD action is offered now (the player stands in the unlocked building).
    bool OffersHudAction() const;

protected:
    void OnDestroy() override;

private:
    bool Accepts(Engine::Collider& other) const;
};

// Publishes a building placed in a scene into the context's bin of BuildingCore* when its object starts,
// for the on-screen test. A building its feature's start-up command publishes needs none: both would
// test it twice a frame.
class BuildingCoreSceneProvider final : public Core::SceneProvider<BuildingCore> {
public:
    BuildingCore* buildingCore = nullptr;

    BuildingCore* GetData() override { return buildingCore; }
};

// Where a building's reclaimed object waits.
inline constexpr float ParkedBuildingPosition = 9999.0f;

}  // namespace Orvane::Features::Buildings
