/*
 * Runs a weapon view through its time in a unit's hands: taken from the pool, stunned, hidden by
 * death and put back at rest. Hiding acts on the model alone, found as the first child, while the
 * view's own object stays active. A delayed change of visibility runs as a task, and at most one
 * is meant to be pending, so each method that settles the visibility cancels the earlier one
 * first. OnReclaim brings the cancelling, the reset and the silencing together.
 */
#include "Features/Views/WeaponView.h"

#include <cmath>
#include <limits>

#include "Engine/Animation/AnimationSequence.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/Awaiters.h"
#include "Engine/Tasks/Task.h"

namespace Orvane::Features::Views {

namespace {

// Holds a handle and not a pointer, because the view may be destroyed during the wait; the handle
// is looked up again afterwards. A cancelled wait ends quietly and leaves the model as it is.
Engine::Task<void> ChangeVisibilityLater(Engine::Handle<WeaponView> view, float delay, bool toggle,
                                         Engine::CancellationToken token) {
    try {
        co_await Engine::Delay(delay, token);
    } catch (const Engine::OperationCanceledException&) {
        co_return;
    }
    WeaponView* weapon = view.Get();
    if (weapon == nullptr || weapon->animator.Get() == nullptr)
        co_return;
    if (Engine::GameObject* model = weapon->ModelContainer())
        model->SetActive(toggle);
}

}  // namespace

Engine::GameObject* WeaponView::ModelContainer() const {
    const Engine::Transform& own = transform();
    return own.childCount() > 0 ? &own.GetChild(0)->gameObject() : nullptr;
}

Engine::ParticleSystem* WeaponView::SprayParticleSystem() const {
    return abilitySprayParticleSystem != nullptr && abilityUnlocked ? abilitySprayParticleSystem
                                                                    : sprayParticleSystem;
}

void WeaponView::PlayShotSequence() {
    if (Engine::AnimationSequence* sequence = shotSequenceAnimation.Get())
        sequence->Play();
}

// Records the grips' places for Reset to restore, so this has to run before anything moves them.
void WeaponView::Awake() {
    if (leftArmHandle != nullptr)
        leftArmHandleInitialPosition = leftArmHandle->localPosition();
    if (rightArmHandle != nullptr)
        rightArmHandleInitialPosition = rightArmHandle->localPosition();
}

void WeaponView::OnEnable() {
    StopLoopSound();
}

// Cancels before disposing, because CancelVisibilityChange skips a disposed source and the wait
// would go on.
void WeaponView::OnDestroy() {
    CancelVisibilityChange();
    visibility_.Dispose();
}

void WeaponView::UpdateState(bool unlocked) {
    abilityUnlocked = unlocked;
    if (Engine::Animator* own = animator.Get())
        own->SetEnabled(true);
}

void WeaponView::SetDeath() {
    // Without this, a reappearance pending from a stun would show the weapon of a dead unit.
    CancelVisibilityChange();
    if (Engine::Animator* own = animator.Get())
        own->SetEnabled(false);
    if (Engine::GameObject* model = ModelContainer())
        model->SetActive(false);
    StopLoopSound();
}

void WeaponView::SetLoopSoundActive(bool active) {
    if (loopSound == nullptr)
        return;
    // Acts only on a change, so a caller may repeat the same state without restarting the sound.
    if (active && !loopSound->isPlaying())
        loopSound->Play();
    else if (!active && loopSound->isPlaying())
        loopSound->Stop();
}

void WeaponView::SetLoopMinigun(bool active, float pitch) {
    SetLoopSoundActive(active);
    if (loopSound == nullptr)
        return;
    const float wanted = active ? pitch : 1.0f;
    if (std::abs(loopSound->pitch() - wanted) > std::numeric_limits<float>::epsilon())
        loopSound->SetPitch(wanted);
}

void WeaponView::SetStun(bool toggle) {
    CancelVisibilityChange();
    if (toggle) {
        if (Engine::GameObject* model = ModelContainer())
            model->SetActive(false);
        StopLoopSound();
        return;
    }
    SetVisibilityDelayed(StunReappearDelay, true);
}

void WeaponView::SetVisibilityDelayed(float delay, bool toggle) {
    CancelVisibilityChange();
    // A cancelled source stays cancelled, so each change needs a new one. The old one is cancelled
    // first, since it can't be reached after this assignment.
    visibility_ = Engine::CancellationTokenSource();
    Engine::Forget(ChangeVisibilityLater(this, delay, toggle, visibility_.Token()));
}

void WeaponView::Reset() {
    if (Engine::Animator* own = animator.Get())
        own->SetEnabled(false);
    if (rb != nullptr) {
        rb->isKinematic = true;
        rb->useGravity = false;
    }
    if (Engine::GameObject* model = ModelContainer())
        model->SetActive(true);
    const Engine::Quaternion identity{1.0f, 0.0f, 0.0f, 0.0f};
    if (leftArmHandle != nullptr) {
        // Positions return to those recorded in Awake, but rotations go to identity, so a
        // template's own grip rotation would not come back.
        leftArmHandle->SetLocalPosition(leftArmHandleInitialPosition);
        leftArmHandle->SetLocalRotation(identity);
    }
    if (rightArmHandle != nullptr) {
        rightArmHandle->SetLocalPosition(rightArmHandleInitialPosition);
        rightArmHandle->SetLocalRotation(identity);
    }
    // The next unit to take the weapon starts without a spray.
    sprayAppearTime = 0.0f;
    for (Engine::ParticleSystem* spray : {sprayParticleSystem, abilitySprayParticleSystem})
        if (spray != nullptr)
            spray->Stop(Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
}

void WeaponView::OnGet(Core::GameContext& ctx) {
    BaseView::OnGet(ctx);
    if (Engine::Animator* own = animator.Get())
        own->SetEnabled(true);
}

void WeaponView::OnReclaim(Core::GameContext& ctx) {
    BaseView::OnReclaim(ctx);
    // Comes before Reset, so that no pending change can hide the model again after Reset has shown
    // it.
    CancelVisibilityChange();
    Reset();
    StopLoopSound();
}

void WeaponView::CancelVisibilityChange() {
    if (!visibility_.IsDisposed() && !visibility_.IsCancellationRequested())
        visibility_.Cancel();
}

void WeaponView::StopLoopSound() {
    if (loopSound != nullptr && loopSound->isPlaying())
        loopSound->Stop();
}

}  // namespace Orvane::Features::Views
