#pragma once

#include "Core/Pools/BaseView.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Math/Vector.h"
#include "Engine/Scene/Handle.h"
#include "Engine/Tasks/Cancellation.h"

namespace Orvane::Engine {
class AnimationSequence;
class AudioSource;
class GameObject;
class ParticleSystem;
class Rigidbody;
class Transform;
}  // namespace Orvane::Engine

namespace Orvane::Features::Views {

class SprayVisualSize;

// A pooled weapon model in a unit's hands: its barrels, the grips the hands hold and its sounds. Every
// reclaim puts it back at rest, so the next unit that takes it finds it as the template made it.
class WeaponView final : public Core::BaseView {
public:
    // Seconds after a stun ends before the weapon shows again.
    static constexpr float StunReappearDelay = 0.5f;

    Engine::Handle<Engine::Animator> animator;
    Engine::Transform* bulletOrigin = nullptr;
    Engine::Transform* muzzleOrigin = nullptr;
    Engine::Transform* shellOrigin = nullptr;
    Engine::Transform* leftHandle = nullptr;
    Engine::Transform* rightHandle = nullptr;
    Engine::Transform* leftArmHandle = nullptr;
    Engine::Transform* rightArmHandle = nullptr;
    // Kinematic and without gravity while the weapon is held.
    Engine::Rigidbody* rb = nullptr;
    Engine::Transform* offhandBulletOrigin = nullptr;
    Engine::ParticleSystem* sprayParticleSystem = nullptr;
    Engine::ParticleSystem* abilitySprayParticleSystem = nullptr;
    SprayVisualSize* sprayVisualSize = nullptr;
    Engine::Transform* laserTr = nullptr;
    Engine::AudioSource* loopSound = nullptr;
    Engine::AudioSource* reloadSound = nullptr;
    float sprayAppearTime = 0.0f;
    // Played on every shot.
    Engine::Handle<Engine::AnimationSequence> shotSequenceAnimation;
    bool ignoreMuzzleOrientation = false;
    float lastSplash = 0.0f;
    bool abilityUnlocked = false;
    Engine::Vector3 leftArmHandleInitialPosition{0.0f};
    Engine::Vector3 rightArmHandleInitialPosition{0.0f};
    Engine::Transform* spinTransform = nullptr;

    bool HasOffhandBarrel() const { return offhandBulletOrigin != nullptr; }
    // The ability's spray once the weapon's ability is unlocked and it has one, else the normal spray.
    Engine::ParticleSystem* SprayParticleSystem() const;
    // Plays the shot's sequence, when the view has one.
    void PlayShotSequence();
    // The object of the view's first child: the model that stuns and deaths hide.
    Engine::GameObject* ModelContainer() const;

    void UpdateState(bool abilityUnlocked);
    void SetDeath();
    void SetLoopSoundActive(bool active);
    // The loop sound as SetLoopSoundActive, at `pitch` while active and 1 otherwise.
    void SetLoopMinigun(bool active, float pitch);
    // Hides the model at once; when the stun ends it shows again StunReappearDelay seconds later, unless
    // a new stun comes first.
    void SetStun(bool toggle);
    void SetVisibilityDelayed(float delay, bool toggle);
    // At rest: animator off, model shown, arm grips back where the template put them, no spray.
    void Reset();

    void OnGet(Core::GameContext& ctx) override;
    void OnReclaim(Core::GameContext& ctx) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void CancelVisibilityChange();
    void StopLoopSound();

    // The pending delayed visibility change; a new source for each one.
    Engine::CancellationTokenSource visibility_;
};

}  // namespace Orvane::Features::Views
