#pragma once

#include <limits>

#include "Core/Context/Publications.h"
#include "Engine/Math/Vector.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Handle.h"
#include "Features/Character/UnitCore.h"
#include "Game/ICameraTarget.h"

namespace Orvane::Engine {
class AnimationClip;
}
namespace Orvane::Features::Inventory {
class PlayerModel;
}

namespace Orvane::Features::Character {

// Auto: the aim picks the target, turns and fires. Manual: the aim stick only turns the character.
enum class AimType : int32_t { Auto = 0, Manual = 1 };

// The player's character. Its health is the player's saved one, so it survives restarts. As the camera
// follows it, a longer attack range pulls the rig up and back and tilts it down, so the whole range
// stays in view.
class CharacterCore final : public UnitCore, public ::Orvane::Camera::ICameraTarget {
public:
    // The player whose record holds the health; a character without one has none.
    Inventory::PlayerModel* model = nullptr;
    // Engine time (Time::time) at which the character last took damage; never hit until then.
    double lastAttack = -std::numeric_limits<double>::infinity();
    // The body the skin gives it; replaced whenever the skin changes.
    Engine::Handle<Engine::GameObject> view;
    // The enemy whose hit the standing character last took; it walks towards it.
    Engine::Handle<UnitCore> lastDamageSourceEnemy;
    // The nearest enemy within reach and the nearest of all, as the aim last found them.
    Engine::Handle<UnitCore> actualClosestEnemy;
    Engine::Handle<UnitCore> closestEnemy;
    // The second target of a weapon with an offhand barrel, as the aim last fired at it.
    Engine::Handle<UnitCore> closestSecondaryEnemy;
    // The enemy the character last walked at; its death holds the next approach back a moment.
    Engine::Handle<UnitCore> lastAttackedEnemy;
    AimType aimType = AimType::Auto;
    bool hasTarget = false;
    // Engine time of the player's last steering; never steered until then.
    double lastInput = -std::numeric_limits<double>::infinity();
    double nextAllowedAttackTime = 0.0;
    bool DisallowAutoAttack = false;
    // Seconds until the reload sound may play again.
    float reloadRate = 0.0f;
    // Seconds off the navigation mesh since the character last stood on it.
    float unstuckTimer = 0.0f;
    // The run clip, whose events time the footsteps.
    const Engine::AnimationClip* clip = nullptr;
    bool hasClip = false;
    // Where the character is published; it takes itself out again when it goes.
    Core::Publications published;

    // The Damage stat, critical (CritMult percent of it) with a CritChance percent chance.
    double Damage() const override;
    double Health() const override;
    void Health(double health) override;
    bool IsPlayer() const override { return true; }
    // The player model's; none without a player.
    StatusEffects::StatusEffectsContainer* Statuses() override;
    // The AdditionalDropMultiplier stat + 1.
    double DropMultiplier() const;
    // The health arithmetic stays callable beside the feedback below.
    using UnitCore::ApplyDamage;
    // The hit feedback, then the time of the hit.
    void ApplyDamage(Core::GameContext& ctx) override;
    // Out of play while the player is elsewhere (a car, the gym's bench): out of its bins, its health bar
    // back to the world canvas, its object switched off with its body and weapon. The character's runner
    // takes those back when it assembles the next character in its place.
    void TakeApart(Core::GameContext& ctx);

    Engine::Vector3 Position() const override { return UnitCore::Position(); }
    ::Orvane::Camera::CameraTargetMode Mode() const override {
        return ::Orvane::Camera::CameraTargetMode::Player;
    }
    Engine::Vector3 CameraDynamicOffset() const override;
    Engine::Vector3 CameraDynamicRotate() const override;

protected:
    void OnDestroy() override {
        published.Withdraw();
        UnitCore::OnDestroy();
    }
};

}  // namespace Orvane::Features::Character
