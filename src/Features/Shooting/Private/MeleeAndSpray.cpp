/*
 * Turns melee swings and spray shots into damage, and drives the spin, beam and particles of the
 * weapons. Melee records wait in their bin until a timer runs out, whereas spray records are used
 * up by the first update that sees them. Both paths gather colliders with a physics query, leave
 * out the attacker's own and look the rest up in the collision map, so a collider without an entry
 * takes no damage. The laser ray leaves its length on the unit, where the beam visual reads it and
 * shrinks it once firing stops. Each OnAwake fetches the bins its OnUpdate needs.
 */
#include "Features/Shooting/Private/MeleeAndSpray.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Rendering/ShapeRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Features/Character/CharacterCore.h"
#include "Features/Character/UnitCore.h"
#include "Features/FloatingText/FloatingTextSubsystems.h"
#include "Features/Haptics/HapticsCommand.h"
#include "Features/Input/InputData.h"
#include "Features/Shooting/ApplyDamage.h"
#include "Features/Shooting/Private/BulletSystems.h"
#include "Features/Shooting/ShotCommands.h"
#include "Features/StatusEffects/StatusEffectCommands.h"
#include "Features/Views/SprayVisualSize.h"
#include "Features/Views/UnitView.h"
#include "Features/Views/WeaponView.h"
#include "Game/PlaySoundCommand.h"

namespace Orvane::Features::Shooting {

using Character::UnitCore;
using Engine::Quaternion;
using Engine::Vector3;

namespace {
const int32_t MeleeSpeedMult = Engine::Animator::StringToId("SpeedMult");
// The laser's cast starts this far behind the barrel, so a body pressed against the muzzle is
// still ahead of it. Cast distances are therefore longer by this amount than distances from the
// barrel.
constexpr float LaserBackOff = 2.5f;

Vector3 Forward(const Engine::Transform* transform) {
    return transform != nullptr ? transform->forward() : Vector3(0.0f, 0.0f, 1.0f);
}

// Every unit of the collision map, then the player's characters the map does not hold (a character
// without a hit collider has no entry, yet its weapon spins and sprays all the same).
template <class Visit>
void ForEachUnit(CollisionMap& map, const Core::Bin<Character::CharacterCore*>& characters, Visit&& visit) {
    for (int32_t i = 0; i < map.iteration.length; ++i)
        if (UnitCore* unit = Core::GetByIndex(map, i))
            visit(*unit);
    // Comparing with the character itself keeps one already met in the map from being visited
    // twice, which would apply the frame time to it twice.
    for (Character::CharacterCore* character : characters)
        if (character != nullptr && FindUnit(map, character->col) != character)
            visit(*character);
}

// Whether `collider` lies within half of `angle` of `direction` seen from `center`.
bool InCone(const Vector3& center, const Vector3& direction, float angle, const Engine::Collider& collider) {
    // Measures to the collider's transform position, not its nearest edge, so a wide body that
    // only reaches in with its side does not count. An angle of 90 accepts less than 45 degrees to
    // either side. The zero vector avoids dividing by zero for a collider exactly at the centre.
    const Vector3 to = collider.transform().position() - center;
    const float length = glm::length(to);
    return AngleDegrees(direction, length > 0.0f ? to / length : Vector3(0.0f)) < angle / 2.0f;
}
}  // namespace

void MeleeAttackSubsystem::OnAwake(Core::GameContext& ctx) {
    Core::Subsystem<Weapons::MeleeSmashData>::OnAwake(ctx);
    collisionMap_ = &ctx.GetKeyBin<UnitCore*>();
}

void MeleeAttackSubsystem::OnUpdate(const Core::UpdateVars& vars) {
    Core::List<Weapons::MeleeSmashData>& records = bin->elems;
    // Walks backwards so that removing entry i leaves the entries still to visit in place. The
    // check on i covers a list that has meanwhile shrunk by more than one.
    for (int32_t i = records.length - 1; i >= 0; --i) {
        if (i >= records.length)
            continue;
        Weapons::MeleeSmashData& data = records.data[i];
        UnitCore* source = data.source.Get();
        // The attacker's transforms go with it.
        if (source == nullptr) {
            Core::RemoveAt(*bin, i);
            continue;
        }
        if (!data.inited) {
            data.inited = true;
            if (Engine::Animator* animator = source->animator.Get();
                animator != nullptr && animator->HasParameter(MeleeSpeedMult))
                animator->SetFloat(MeleeSpeedMult, 1.0f);
        }
        data.timer -= vars.dt;
        const Vector3 forward = Forward(data.dirTr);
        // The slash belongs to the last quarter of the swing: with a fullTimer of 0.8 it comes
        // once less than 0.2 is left. A long frame that jumps past zero still passes this test, so
        // the slash precedes the hit. A fullTimer of zero skips it and avoids the division.
        if (data.fullTimer > 0.0f && data.timer / data.fullTimer < 0.25f && !data.slashPlayed) {
            data.slashPlayed = true;
            SpawnMuzzleCommand slash;
            slash.key = data.muzzleKey.empty() ? std::string("Slash") : data.muzzleKey;
            slash.root = data.tr;
            // Takes the root's rotation out of the world look rotation, which leaves the slash's
            // rotation relative to that root.
            slash.quaternion = glm::inverse(data.tr->rotation()) * LookRotation(forward);
            Core::Execute(*gameContext, slash);
        }
        if (data.timer > 0.0f)
            continue;
        // Copied before the removal, because data refers to a slot that RemoveAt gives up; from
        // here on the code reads smash.
        const Weapons::MeleeSmashData smash = data;
        Core::RemoveAt(*bin, i);
        Game::PlaySoundCommand sound;
        sound.key = source->Weapon.soundShotKey;
        const Quaternion rotation = LookRotation(forward);
        const bool audible = !sound.key.empty();
        // A followed target is hit without a range or cone test, even if it has moved away since
        // the swing began. If it is gone, the sound still plays but nothing is hit.
        if (smash.autoHit) {
            if (smash.byPlayer)
                Core::Execute(*gameContext, Haptics::HapticsCommand{});
            if (audible)
                Core::Execute(*gameContext, sound);
            if (UnitCore* target = smash.target.Get())
                ApplyHit(*target, source, rotation, target->Position() - ImpactOffset * forward);
            continue;
        }
        const int32_t found = CheckCollision(smash.tr->position(), forward, smash.visionAngle, smash.radius,
                                             smash.hitMask, source);
        if (found > 0 && audible)
            Core::Execute(*gameContext, sound);
        for (int32_t c = 0; c < found; ++c) {
            Engine::Collider* collider = visibleTargets[static_cast<size_t>(c)];
            if (UnitCore* unit = FindUnit(*collisionMap_, collider))
                ApplyHit(*unit, source, rotation, unit->Position() - ImpactOffset * forward);
        }
        // Set even when the swing found nobody; the autoHit path leaves the loop before reaching
        // it.
        if (smash.triggerDoubleAttack)
            source->TriggerDoubleMeleeAttack = true;
    }
}

// Narrows a sphere query down to the cone and lists each collider once. Only the returned count of
// visibleTargets is valid, as later slots keep colliders from earlier swings. The count cannot
// outgrow the array, which is as large as the query buffer.
int32_t MeleeAttackSubsystem::CheckCollision(const Vector3& center, const Vector3& direction,
                                             float visionAngle, float radius, int32_t hitMask,
                                             const UnitCore* source) {
    const int32_t found = Engine::Physics::OverlapSphere(center, radius, Engine::LayerMask{hitMask},
                                                         std::span(targetsWithinDistance_));
    int32_t count = 0;
    const Engine::Collider* own = source != nullptr ? source->col : nullptr;
    for (int32_t i = 0; i < found; ++i) {
        Engine::Collider* collider = targetsWithinDistance_[static_cast<size_t>(i)];
        if (collider == own || !InCone(center, direction, visionAngle, *collider))
            continue;
        if (std::find(visibleTargets.begin(), visibleTargets.begin() + count, collider) ==
            visibleTargets.begin() + count)
            visibleTargets[static_cast<size_t>(count++)] = collider;
    }
    return count;
}

// Without a source the damage and the spark still go out, but there is nobody to supply a status
// effect. A chance of zero, below zero or NaN applies none either.
void MeleeAttackSubsystem::ApplyHit(UnitCore& damagable, UnitCore* source, const Quaternion& hitRotation,
                                    const Vector3& hitPosition) {
    ApplyDamageCommand damage;
    damage.source = source;
    damage.target = &damagable;
    damage.damageType = Character::DamageType::Melee;
    damage.damageMultiplier = 1.0f;
    Core::Execute(*gameContext, damage);
    gameContext->Get<ShotLog>()->CountHit();
    SpawnImpactCommand impact;
    impact.key = "NormalBig";
    impact.position = hitPosition;
    impact.rotation = hitRotation;
    Core::Execute(*gameContext, impact);
    if (source == nullptr)
        return;
    const Character::StatusEffectApplyData status = source->OnMeleeAttackStatus();
    if (!(status.chance > 0.0f))
        return;
    StatusEffects::ApplyStatusEffectCommand stun;
    stun.applyData = status;
    stun.target = &damagable;
    stun.source = source;
    const Views::UnitView* view = source->unitView.Get();
    stun.applyDirection =
        view != nullptr && view->tr != nullptr ? view->tr->forward() : source->Transform().forward();
    Core::Execute(*gameContext, stun);
}

// --- Spin-up ------------------------------------------------------------------------------------------

void SprayActivationSubsystem::OnAwake(Core::GameContext& ctx) {
    gameContext = &ctx;
    collisionMap_ = &ctx.GetKeyBin<UnitCore*>();
    characters_ = &ctx.GetBin<Character::CharacterCore*>();
}

// Keeps spin between 0 and 1. While attacking it rises by 1 per second, or by 0.25 for a minigun,
// which needs four seconds to fill; a laser gun is full at once. Afterwards the hold time runs out
// before spin falls by 1 per second, so a full minigun takes about six seconds to stop, five held
// and one slowing.
void SprayActivationSubsystem::Spin(UnitCore& unit, float dt) {
    const bool minigun = unit.Weapon.type == Game::WeaponType::Minigun;
    if (unit.IsAttacking()) {
        float rate = 1.0f;
        if (minigun) {
            unit.spinDelayBeforeStop = MinigunHold;
            rate = 0.25f;
        }
        if (unit.Weapon.type == Game::WeaponType::LaserGun)
            unit.spin = 1.0f;
        else
            unit.spin += rate * dt;
    } else if (unit.spinDelayBeforeStop > 0.0f) {
        unit.spinDelayBeforeStop -= dt;
    } else {
        unit.spin -= dt;
    }
    unit.spin = std::clamp(unit.spin, 0.0f, 1.0f);
    if (const Views::WeaponView* view = unit.weaponView.Get();
        view != nullptr && view->spinTransform != nullptr) {
        Engine::Transform& spinner = *view->spinTransform;
        // Turns the part about its own z axis, one full turn per second at full spin: half spin
        // over 0.02 seconds gives 3.6 degrees.
        spinner.SetLocalRotation(
            spinner.localRotation() *
            glm::angleAxis(glm::radians(unit.spin * dt * 360.0f), Vector3(0.0f, 0.0f, 1.0f)));
    }
}

void SprayActivationSubsystem::OnUpdate(const Core::UpdateVars& vars) {
    ForEachUnit(*collisionMap_, *characters_, [&vars](UnitCore& unit) {
        if (unit.Weapon.spray || unit.Weapon.shootingRateHasSpin)
            Spin(unit, vars.dt);
    });
}

// --- Spray resolution -----------------------------------------------------------------------------------

void SprayWeaponSystem::OnAwake(Core::GameContext& ctx) {
    Core::Subsystem<Weapons::SprayWeaponData>::OnAwake(ctx);
    collisionMap_ = &ctx.GetKeyBin<UnitCore*>();
}

// The first listing of a collider wins, collateral flag included, so one record cannot hit it
// twice. Once the array is full, further colliders are dropped.
void SprayWeaponSystem::List(Engine::Collider* collider, bool collateral) {
    for (int32_t i = 0; i < visibleCount; ++i)
        if (visibleTargets[static_cast<size_t>(i)].target == collider)
            return;
    if (visibleCount < static_cast<int32_t>(visibleTargets.size()))
        visibleTargets[static_cast<size_t>(visibleCount++)] = {collider, collateral};
}

void SprayWeaponSystem::OnUpdate(const Core::UpdateVars& vars) {
    Core::List<Weapons::SprayWeaponData>& records = bin->elems;
    for (int32_t i = records.length - 1; i >= 0; --i) {
        if (i >= records.length)
            continue;
        // Copied and removed before it is resolved, so a record deals damage for one frame and
        // continuous spray needs a new one each frame.
        const Weapons::SprayWeaponData data = records.data[i];
        Core::RemoveAt(*bin, i);
        UnitCore* source = data.source.Get();
        if (source == nullptr)
            continue;
        // Without this reset, the targets of the record handled before would be hit again by this
        // one.
        visibleCount = 0;
        if (data.laser && data.laserOrigin != nullptr)
            CheckCollisionLaser(*source, data.hasPenetration, *data.laserOrigin, data.radius,
                                data.collateralRadius, data.hitMask, data.laserThickness);
        else
            CheckCollisionCone(data.tr->position(), Forward(data.dirTr), data.visionAngle, data.radius,
                               data.hitMask, source);
        for (int32_t t = 0; t < visibleCount; ++t) {
            const SprayTargetData& target = visibleTargets[static_cast<size_t>(t)];
            if (UnitCore* unit = FindUnit(*collisionMap_, target.target))
                ApplyHit(vars.dt, source, *unit, data.damage, target.isCollateral);
        }
    }
}

void SprayWeaponSystem::CheckCollisionCone(const Vector3& center, const Vector3& direction, float visionAngle,
                                           float radius, int32_t hitMask, const UnitCore* source) {
    const int32_t found = Engine::Physics::OverlapSphere(center, radius, Engine::LayerMask{hitMask},
                                                         std::span(targetsWithinDistance_));
    const Engine::Collider* own = source != nullptr ? source->col : nullptr;
    for (int32_t i = 0; i < found; ++i) {
        Engine::Collider* collider = targetsWithinDistance_[static_cast<size_t>(i)];
        if (collider != own && InCone(center, direction, visionAngle, *collider))
            List(collider, false);
    }
}

// A piercing ray runs past radius by collateralRadius: with 8 and 3, a body at 6 is a direct hit
// and one at 9.5 is collateral. Other lasers take just the first body the cast reports.
void SprayWeaponSystem::CheckCollisionLaser(UnitCore& source, bool hasPenetration,
                                            const Engine::Transform& laserOrigin, float radius,
                                            float collateralRadius, int32_t hitMask, float laserThickness) {
    const Vector3 u = glm::normalize(laserOrigin.forward());
    const Vector3 start = laserOrigin.position() - LaserBackOff * u;
    float length = 0.0f;
    Vector3 impact{0.0f};
    const Engine::Collider* own = source.col;
    if (hasPenetration) {
        const int32_t found =
            Engine::Physics::SphereCastAll(start, laserThickness, u, radius + collateralRadius,
                                           Engine::LayerMask{hitMask}, std::span(targetsRaycastHits_));
        bool any = false;
        for (int32_t i = 0; i < found; ++i) {
            const Engine::RaycastHit& hit = targetsRaycastHits_[static_cast<size_t>(i)];
            if (hit.collider == own)
                continue;
            any = true;
            List(hit.collider, hit.distance > radius);
            impact = hit.point;
        }
        // A piercing beam gets its full length however near its targets are, and none when the
        // cast met nothing but the source itself.
        length = any ? radius + collateralRadius : 0.0f;
    } else {
        Engine::RaycastHit hit;
        if (Engine::Physics::SphereCast(start, laserThickness, u, hit, radius, Engine::LayerMask{hitMask}) &&
            hit.collider != own) {
            List(hit.collider, false);
            // Takes off the stretch behind the barrel, so a hit at 6 leaves 3.5. The floor of 0.1
            // keeps a short beam for a body right at the muzzle.
            length = std::max(hit.distance - LaserBackOff, 0.1f);
            impact = hit.point;
        }
    }
    // The extra 0.25 carries the beam a little past the hit, so 3.5 becomes 3.75. Zero stays zero,
    // which lets the visual hide a beam that hit nothing.
    source.targetLaserDistance = length > 0.001f ? length + 0.25f : 0.0f;
    source.laserImpactPoint = impact;
}

void SprayWeaponSystem::ApplyHit(float deltaTime, UnitCore* source, UnitCore& damagable, double damage,
                                 bool isCollateral) {
    const double dealt = ApplyDamageSubsystem::ApplyFastDamage(deltaTime, *gameContext, source, damagable,
                                                               damage, isCollateral, false);
    gameContext->Get<ShotLog>()->CountHit();
    FloatingText::SpawnFloatingTextCommand text;
    text.transform = &damagable.Transform();
    text.value = dealt;
    // Built from both instance ids, so the key depends on who hits whom and not on the frame; a
    // missing source counts as 0.
    text.key =
        FloatingTextKeys::Damage(source != nullptr ? source->GetInstanceID() : 0, damagable.GetInstanceID());
    Core::Add(gameContext->GetBin<FloatingText::SpawnFloatingTextCommand>(), std::move(text));
}

// --- Laser beam ---------------------------------------------------------------------------------------

LaserBeam& LaserBeam::Of(Engine::Transform& laserTr) {
    // The component on the barrel's object also records that its bar exists, so later calls find
    // it and build no second one. A new beam starts hidden, with zero length.
    Engine::GameObject& object = laserTr.gameObject();
    if (auto* beam = object.GetComponent<LaserBeam>())
        return *beam;
    auto* beam = object.AddComponent<LaserBeam>();
    beam->bar = &Engine::ShapeRenderer::CreatePart(object, "LaserBeam", Engine::ShapeRenderer::Shape::Box,
                                                   Vector3(0.0f), Vector3(0.06f, 0.06f, 0.0f),
                                                   Engine::Color{1.0f, 0.15f, 0.2f, 0.9f});
    beam->Show(false);
    return *beam;
}

void LaserBeam::Show(bool active) {
    if (bar == nullptr)
        return;
    bar->gameObject().SetActive(active);
    // Moving the bar forward by half its length keeps its back end at the barrel: a Distance of 6
    // puts the middle at 3.
    bar->transform().SetLocalPosition(Vector3(0.0f, 0.0f, Distance / 2.0f));
    bar->size.z = Distance;
}

void SprayLaserVisualSubsystem::OnAwake(Core::GameContext& ctx) {
    gameContext = &ctx;
    collisionMap_ = &ctx.GetKeyBin<UnitCore*>();
    characters_ = &ctx.GetBin<Character::CharacterCore*>();
    inputs_ = &ctx.GetBin<Input::InputData>();
}

void SprayLaserVisualSubsystem::OnUpdate(const Core::UpdateVars& vars) {
    // Taken from the first input record and applied to every spraying unit below; without a record
    // it counts as not moving.
    const bool moving = inputs_->elems.length > 0 && inputs_->elems.data[0].isMoving;
    ForEachUnit(*collisionMap_, *characters_, [&](UnitCore& unit) {
        if (unit.Weapon.spray)
            Update(unit, moving, vars.dt);
    });
}

void SprayLaserVisualSubsystem::Update(UnitCore& unit, bool moving, float dt) {
    Views::WeaponView* view = unit.weaponView.Get();
    if (view == nullptr || view->laserTr == nullptr || !unit.Weapon.laser)
        return;
    LaserBeam& beam = LaserBeam::Of(*view->laserTr);
    // Closes half of the gap per frame at 60 frames per second, and all of it once a frame lasts
    // 1/30 of a second. The clamp stops longer frames from overshooting.
    beam.Distance += (unit.targetLaserDistance - beam.Distance) * std::clamp(30.0f * dt, 0.0f, 1.0f);
    view->sprayAppearTime -= dt;
    // Here the target length itself shrinks, by a sixth per frame at 60 frames per second: 6 falls
    // below 0.1 after 23 frames, about 0.38 seconds.
    if (!unit.IsAttacking() || moving)
        unit.targetLaserDistance -= unit.targetLaserDistance * std::clamp(10.0f * dt, 0.0f, 1.0f);
    else
        view->sprayAppearTime = 0.5f;
    // Tests the target length and not the drawn one, so the bar can vanish while its drawn length
    // still trails behind.
    beam.Show(unit.targetLaserDistance > 0.1f && view->sprayAppearTime > 0.0f);
}

// --- Spray particles -----------------------------------------------------------------------------------

void SprayWeaponVisualSubsystem::OnAwake(Core::GameContext& ctx) {
    gameContext = &ctx;
    collisionMap_ = &ctx.GetKeyBin<UnitCore*>();
    characters_ = &ctx.GetBin<Character::CharacterCore*>();
}

void SprayWeaponVisualSubsystem::OnUpdate(const Core::UpdateVars& vars) {
    ForEachUnit(*collisionMap_, *characters_, [&vars](UnitCore& unit) {
        if (unit.Weapon.spray)
            Update(unit, vars.dt);
    });
}

void SprayWeaponVisualSubsystem::Update(UnitCore& unit, float dt) {
    Views::WeaponView* view = unit.weaponView.Get();
    Engine::ParticleSystem* spray = view != nullptr ? view->SprayParticleSystem() : nullptr;
    if (spray == nullptr)
        return;
    const auto splash = static_cast<float>(unit.GetStatValueSafe(Core::StatType::Splash));
    // Rescales when splash differs from the last value used, and reads the spread at that moment.
    // The first pass with zero splash and a zero lastSplash therefore changes nothing.
    if (view->sprayVisualSize != nullptr &&
        std::abs(splash - view->lastSplash) > std::numeric_limits<float>::denorm_min()) {
        view->sprayVisualSize->UpdateScale(static_cast<float>(unit.Spread()) / 2.0f, splash);
        view->lastSplash = splash;
    }
    view->sprayAppearTime -= dt;
    const bool shown = view->sprayAppearTime > 0.0f;
    // Play and Stop are called only when the state has to change, so a running effect is not
    // started again each frame.
    if (shown == spray->isEmitting())
        return;
    if (shown)
        spray->Play();
    else
        spray->Stop();
}

}  // namespace Orvane::Features::Shooting
