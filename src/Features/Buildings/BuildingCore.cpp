/*
 * Ties a scene object to its model's unlocked state. Init subscribes to the state, and each change
 * reaches OnStateChange, which swaps the dressing; the trigger callbacks pass through Accepts
 * before they offer or withdraw the HUD action and call the zone hooks. TakeDressing should run
 * before Init, because the first state call uses the lists it fills.
 */
#include "Features/Buildings/BuildingCore.h"

#include "Core/Context/GameContext.h"
#include "Engine/Animation/AnimationSequence.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"

namespace Orvane::Features::Buildings {

Engine::Transform& BuildingCore::Transform() {
    return tr != nullptr ? *tr : transform();
}

void BuildingCore::OnReclaim(Core::GameContext&) {
    // The object is kept for reuse and only moved far away; Dispose is what destroys it.
    transform().SetPosition(Engine::Vector3(ParkedBuildingPosition));
}

void BuildingCore::Dispose() {
    Engine::Destroy(&gameObject());
}

void BuildingCore::TakeDressing(std::string_view lockedName, std::string_view unlockedName) {
    tr = &transform();
    // Cleared first so that a second call does not list the same children twice. Only direct
    // children are looked at.
    turnOff.clear();
    turnOn.clear();
    for (int32_t i = 0; i < transform().childCount(); ++i) {
        Engine::GameObject& child = transform().GetChild(i)->gameObject();
        if (child.name() == lockedName)
            turnOff.push_back(&child);
        else if (child.name() == unlockedName)
            turnOn.push_back(&child);
    }
}

void BuildingCore::Init(Core::GameContext& context) {
    // ctx must be set before Subscribe, whose immediate call dereferences it. That call is
    // virtual, so a derived OnStateChange runs before its own Init has gone on to make hudAction.
    ctx = &context;
    actionsBin = &context.GetBin<Game::UI::HUDAction*>();
    // Ends the subscription of an earlier Init, so a change of state is not handled twice.
    sub.Dispose();
    // The subscription calls at once with (current, current): the dressing is applied here, with no
    // animation.
    sub = GetState().Subscribe(
        [this](const bool& old, const bool& unlocked) { OnStateChange(old, unlocked, *ctx); });
    inited = true;
}

void BuildingCore::OnStateChange(bool old, bool unlocked, Core::GameContext&) {
    for (Engine::GameObject* object : turnOff)
        if (object != nullptr)
            object->SetActive(!unlocked);
    for (Engine::GameObject* object : turnOn)
        if (object != nullptr)
            object->SetActive(unlocked);
    // The first call passes (true, true) for a building already unlocked, so only a live false to
    // true plays the animation.
    if (!old && unlocked)
        if (Engine::AnimationSequence* animation = stateChangeAnimation.Get())
            animation->Play();
}

bool BuildingCore::Accepts(Engine::Collider& other) const {
    return inited && other.gameObject().CompareTag("Player") && IsUnlocked();
}

void BuildingCore::OnTriggerEnter(Engine::Collider& other) {
    if (!Accepts(other))
        return;
    // A core without a HUD action still gets the zone call.
    if (hudAction != nullptr)
        Core::Add(*actionsBin, hudAction.get());
    OnActionZoneEnter(*ctx);
}

void BuildingCore::OnTriggerExit(Engine::Collider& other) {
    if (!Accepts(other))
        return;
    if (hudAction != nullptr)
        Core::Remove(*actionsBin, hudAction.get());
    OnActionZoneExit(*ctx);
}

std::string BuildingCore::BuildingKey() const {
    return gameObject().name();
}

bool BuildingCore::OffersHudAction() const {
    return actionsBin != nullptr && hudAction != nullptr && Core::IndexOf(*actionsBin, hudAction.get()) >= 0;
}

void BuildingCore::OnDestroy() {
    sub.Dispose();
}

}  // namespace Orvane::Features::Buildings
