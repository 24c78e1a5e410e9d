/*
 * Takes a shot from a queued volley to the damage it deals. Volley records wait out their delays
 * and then issue one spawn command per projectile; each spawned bullet is flown frame by frame
 * until it arrives, hits or leaves the screen, and its impact command picks the units to hurt and
 * issues the damage and status commands. Missiles with a delay wait in a bin of their own between
 * landing and blast. Bullets, zone markers and effects are pooled views, so the stage that ends
 * one must take it out of its bin and hand it back to the pool. The loops that remove elements run
 * backwards, which keeps the indices still to be visited valid.
 */
#include "Features/Shooting/Private/BulletSystems.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Pools/PooledViews.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Camera/Camera.h"
#include "Engine/Camera/Screen.h"
#include "Engine/Random.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time.h"
#include "Features/Camera/CameraShakes.h"
#include "Features/Character/UnitCore.h"
#include "Features/Haptics/HapticsCommand.h"
#include "Features/Items/ItemStaticData.h"
#include "Features/Shooting/ApplyDamage.h"
#include "Features/SlowMotion/SlowMotionSubsystem.h"
#include "Features/StatusEffects/StatusEffectCommands.h"
#include "Features/Views/UnitView.h"
#include "Features/Views/WeaponView.h"
#include "Game/CameraCore.h"
#include "Game/PlaySoundCommand.h"

namespace Orvane::Features::Shooting {

using Character::UnitCore;
using Engine::Quaternion;
using Engine::Vector3;
using Game::TrajectoryType;
using Game::WeaponType;
using Weapons::ShootBulletData;

namespace {

constexpr Vector3 Up{0.0f, 1.0f, 0.0f};
constexpr Vector3 WorldForward{0.0f, 0.0f, 1.0f};
const int32_t ShotTrigger = Engine::Animator::StringToId("Shot");
const int32_t ShotLeftTrigger = Engine::Animator::StringToId("ShotLeft");
const int32_t DoubleShotTrigger = Engine::Animator::StringToId("DoubleShot");
const int32_t SpeedMultFloat = Engine::Animator::StringToId("SpeedMult");

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// Height is ignored and the root is not taken, so results may only be compared with other squared
// distances.
float HorizontalSqr(const Vector3& a, const Vector3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

// A designer curve over 0..1, linear between its keys and flat beyond them.
float Evaluate(const std::vector<Items::ItemCurveKey>& curve, float t) {
    // The result is used as a speed factor, so a curve without keys leaves the speed as it is.
    if (curve.empty())
        return 1.0f;
    if (t <= curve.front().time)
        return curve.front().value;
    for (size_t i = 1; i < curve.size(); ++i)
        if (t <= curve[i].time) {
            // The earlier keys have been ruled out, so t lies between a and b; this needs keys
            // sorted by time. With keys (0, 1) and (0.5, 2), t = 0.25 gives 1 + 1 * 0.25 / 0.5 =
            // 1.5.
            const Items::ItemCurveKey& a = curve[i - 1];
            const Items::ItemCurveKey& b = curve[i];
            const float span = b.time - a.time;
            return span > 0.0f ? a.value + (b.value - a.value) * (t - a.time) / span : b.value;
        }
    return curve.back().value;
}

// The out-bounce easing over `duration`, from 0 to 1.
float BounceEaseOut(float time, float duration) {
    // A duration of zero counts as finished, which also avoids the division.
    float t = duration > 0.0f ? time / duration : 1.0f;
    if (t >= 1.0f)
        return 1.0f;
    // 7.5625 is 2.75 squared, so the first arc reaches exactly 1 at t = 1 / 2.75. Each later arc
    // is shifted to its own middle and lifted so that it starts and ends at 1: at t = 1 / 2.75 the
    // second gives 0.25 + 0.75. The constants of an arc have to change together or the curve
    // jumps.
    if (t < 1.0f / 2.75f)
        return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// The ray from `from` towards `to`, running half a unit past it.
struct Ray {
    Vector3 origin{0.0f};
    Vector3 direction{0.0f};
    float distance = 0.0f;
};
Ray GetRay(const Vector3& from, const Vector3& to) {
    const Vector3 d = to - from;
    const float length = glm::length(d);
    Ray ray;
    ray.origin = from;
    // Points that nearly coincide give a zero direction instead of a division by almost nothing;
    // FirstHit then reports no hit for such a ray.
    ray.direction = length < 0.00001f ? Vector3(0.0f) : d / length;
    // For points 10 apart the ray is 10.5 long, so a surface lying exactly at the end point is
    // still reached.
    ray.distance = glm::length(from - (to + 0.5f * ray.direction));
    return ray;
}

}  // namespace

bool FirstHit(const Vector3& origin, const Vector3& direction, float distance, Engine::LayerMask mask,
              const UnitCore* ignore, Engine::RaycastHit& hit) {
    // Written as a negated comparison so that a NaN direction is refused along with a zero one.
    if (!(glm::dot(direction, direction) > 0.0f))
        return false;
    const Engine::Collider* own = ignore != nullptr ? ignore->col : nullptr;
    // With no collider to skip, a single raycast is enough.
    if (own == nullptr)
        return Engine::Physics::Raycast(origin, direction, hit, distance, mask);
    std::array<Engine::RaycastHit, Engine::Physics::QueryBufferSize> hits{};
    const int32_t found = Engine::Physics::RaycastAll(origin, direction, distance, mask, std::span(hits));
    // The first entry that is not the shooter's own collider wins, so the result depends on the
    // order in which RaycastAll fills the buffer. If only the own collider was struck, `hit` is
    // left untouched.
    for (int32_t i = 0; i < found; ++i)
        if (hits[static_cast<size_t>(i)].collider != own) {
            hit = hits[static_cast<size_t>(i)];
            return true;
        }
    return false;
}

void ShotLog::CountHit() {
    const int64_t now = Engine::Time::frameCount();
    // The per-frame count restarts lazily, at the first hit of a new frame. Until then it still
    // holds the count of the frame stored in `frame`.
    if (frame != now) {
        frame = now;
        hitsThisFrame = 0;
    }
    ++hitsThisFrame;
    ++hits;
}

void ShakeCamera(Core::GameContext& ctx, std::string_view key) {
    if (key.empty())
        return;
    // Shakes are registered under the hash of their key, and the registered object itself is put
    // in the bin of running shakes. An unknown key does nothing.
    Camera::BaseCameraShake* shake = nullptr;
    if (Core::TryGet(ctx.GetKeyBin<Camera::BaseCameraShake*>(), Core::StringHash(key), shake) && shake != nullptr)
        Core::Add(ctx.GetBin<Camera::BaseCameraShake*>(), shake);
}

// --- Volleys ---------------------------------------------------------------------------------------

void ShootingBulletSubsystem::OnAwake(Core::GameContext& ctx) {
    Core::Subsystem<ShootBulletData>::OnAwake(ctx);
    collisionMap_ = &ctx.GetKeyBin<UnitCore*>();
}

void ShootingBulletSubsystem::OnUpdate(const Core::UpdateVars& vars) {
    Core::List<ShootBulletData>& records = bin->elems;
    for (int32_t i = records.length - 1; i >= 0; --i) {
        // Commands run for an earlier record may have shortened the list, so the index is checked
        // again before each access.
        if (i >= records.length)
            continue;
        ShootBulletData& data = records.data[i];
        data.shootDelay -= vars.dt;
        UnitCore* source = data.source.Get();
        Views::WeaponView* weaponView = source != nullptr ? source->weaponView.Get() : nullptr;
        // Create dereferences the shooter and its weapon view without checks, so a record that
        // lacks either, or a barrel to fire from, has to be dropped here.
        if (source == nullptr || !source->unitView.IsAlive() || weaponView == nullptr ||
            weaponView->bulletOrigin == nullptr) {
            Core::RemoveAt(*bin, i);
            continue;
        }
        // The body animation starts once per record, on its first update, while shootDelay may
        // still be running; the projectiles follow when the delay is over.
        if (!data.hitPlayed) {
            data.hitPlayed = true;
            if (Engine::Animator* body = source->animator.Get(); body != nullptr && body->HasParameter(ShotTrigger))
                body->SetTrigger(ShotTrigger);
        }
        if (data.shootDelay > 0.0f)
            continue;
        // The gap between volleys only starts to count once shootDelay has run out.
        data.currentSequentialDelay -= vars.dt;
        UnitCore* autoTarget = data.autoTarget.Get();
        // Only delayed records are checked for a shooter that can no longer attack or a target
        // that is lost. The check stands before the wait below, so a burst is also cancelled
        // between two of its volleys.
        if (data.isDelayed && (!source->AimAtTarget || !source->hasView || !source->CanContinueAttack() ||
                               autoTarget == nullptr || autoTarget->Health() < 0.0)) {
            Core::RemoveAt(*bin, i);
            continue;
        }
        if (data.currentSequentialDelay > 0.0f)
            continue;

        ShakeCamera(*gameContext, data.shotCameraShakeKey);
        const Character::WeaponStaticSetup& weapon = source->Weapon;
        // Firing from both barrels needs a dual weapon, an active second barrel, a barrel on the
        // view and a second target. If one is missing, the shot falls back to the main barrel.
        UnitCore* secondary = data.secondaryTarget.Get();
        const bool dual = weapon.dualShootingType != Game::DualShootingType::None &&
                          source->SecondaryBarrelActive() && weaponView->HasOffhandBarrel() && secondary != nullptr;
        float dm = 1.0f;
        // When both barrels fire at once at the same unit, this multiplier applies to both
        // volleys. On two different targets each keeps full damage.
        if (dual && weapon.dualShootingType == Game::DualShootingType::Synchronous && autoTarget == secondary)
            dm = weapon.secondaryDamageMultiplier;
        Engine::Transform& main = *weaponView->bulletOrigin;
        Engine::Transform& muzzle = weaponView->muzzleOrigin != nullptr ? *weaponView->muzzleOrigin : main;
        int32_t trigger = ShotTrigger;
        // The record may move in the bin while volleys are made; work on a copy.
        const ShootBulletData shot = data;
        if (!dual) {
            Create(shot, autoTarget, main, muzzle, dm);
        } else if (weapon.dualShootingType == Game::DualShootingType::Synchronous) {
            Create(shot, autoTarget, main, muzzle, dm);
            Create(shot, secondary, *weaponView->offhandBulletOrigin, *weaponView->offhandBulletOrigin, dm);
            // The counter lives on the unit and not on the record, so the barrels keep alternating
            // from one record to the next: even counts fire the main barrel, odd ones the offhand.
            trigger = DoubleShotTrigger;
        } else if (source->sequentialDualShotsCounter++ % 2 == 0) {
            Create(shot, autoTarget, main, muzzle, dm);
        } else {
            Create(shot, secondary, *weaponView->offhandBulletOrigin, *weaponView->offhandBulletOrigin, dm);
            trigger = ShotLeftTrigger;
        }
        if (Engine::Animator* animator = weaponView->animator.Get()) {
            // Parameters are checked first because not every weapon's animator needs to have them.
            if (animator->HasParameter(SpeedMultFloat))
                animator->SetFloat(SpeedMultFloat, static_cast<float>(source->AttackSpeed()));
            if (animator->HasParameter(trigger))
                animator->SetTrigger(trigger);
        }
        if (autoTarget != nullptr)
            source->mainTargetPosition = autoTarget->Position();
        if (dual)
            source->secondaryTargetPosition = secondary->Position();
        Game::PlaySoundCommand sound;
        sound.key = weapon.soundShotKey;
        Core::Execute(*gameContext, sound);
        if (source->IsPlayer())
            Core::Execute(*gameContext, Haptics::HapticsCommand{});
        // The commands above may have changed the bin, so the record is looked up again by index
        // and the earlier reference is not used any more.
        if (i >= records.length)
            continue;
        ShootBulletData& after = records.data[i];
        after.sequentialShots -= 1;
        // The full delay is set again and any overshoot is dropped, so a record fires at most once
        // per update. With a delay of 0.1 and frames of 0.04 the count goes 0.06, 0.02, -0.02, and
        // a volley leaves every third frame.
        after.currentSequentialDelay = after.sequentialDelay;
        if (after.sequentialShots <= 0)
            Core::RemoveAt(*bin, i);
    }
}

void ShootingBulletSubsystem::Create(const ShootBulletData& data, UnitCore* target, Engine::Transform& bulletOrigin,
                                     Engine::Transform& muzzleOrigin, float damageMultiplier) {
    // The caller has just checked the shooter and its weapon view; calling this without those
    // checks would dereference null.
    UnitCore& source = *data.source.Get();
    const Character::WeaponStaticSetup& weapon = source.Weapon;
    Views::WeaponView& weaponView = *source.weaponView.Get();
    Engine::Random& random = Engine::Random::Global();
    const int32_t n = source.ProjectilesPerShot();
    // Counted once per volley, so all its projectiles carry the same shot index. CountHit uses
    // that index to tell pellets of one volley from separate shots.
    source.shotsCount += 1;
    const Vector3 fwd = bulletOrigin.forward();
    bool follow = data.followTarget;
    Vector3 lastStart{0.0f};
    Vector3 lastAim{0.0f};
    bool made = false;
    for (int32_t i = 0; i < n; ++i) {
        const auto spread = static_cast<float>(source.Spread());
        const double range = source.chaseShootingDistanceMult * source.AttackRange();
        const auto frange = static_cast<float>(range);
        float offset = 0.0f;
        // Sequential pellets are fanned out in even steps with a little jitter: a spread of 30
        // with 3 pellets gives -15, -5 and 5 degrees before the jitter. In other modes each pellet
        // draws its own angle within half the spread to either side.
        if (weapon.spawnMode == Game::SpawnMode::Sequential)
            offset = -spread / 2.0f + spread * Clamp01(static_cast<float>(i) / static_cast<float>(n)) +
                     random.Range(-weapon.randomSpreadOffset / 2.0f, weapon.randomSpreadOffset / 2.0f);
        else
            offset = random.Range(-spread / 2.0f, spread / 2.0f);
        // The barrel's direction is flattened before it is turned about the vertical axis, so
        // spread never sends a pellet up or down.
        const Vector3 dir = glm::angleAxis(glm::radians(offset), Up) * Vector3(fwd.x, 0.0f, fwd.z);
        const Quaternion rotation = LookRotation(weaponView.bulletOrigin->forward());
        const Vector3 start = bulletOrigin.position();
        UnitCore* hitUnit = target;
        Vector3 aim{0.0f};
        // A squared distance, because the flight loop compares it with a squared distance: a range
        // of 10 gives 100.
        double maxTravel = range * range;
        // The aim point comes from the first rule that applies: the grouped target, a unit at the
        // barrel, the chosen target, whatever lies in the line of fire, and last a point far
        // ahead. Each step is skipped once `aimed` is set, so their order is their priority.
        bool aimed = false;
        if (data.useGroupTarget && source.groupedTarget && weapon.shootingType != Character::ShootingType::Cone) {
            aim = *source.groupedTarget;
            aimed = true;
        }
        Engine::RaycastHit hit;
        const Engine::LayerMask mask{source.hitMask};
        // The probe starts two units behind the muzzle and runs up to it, which finds a unit
        // standing so close that the barrel reaches past it. A ray from the muzzle would begin
        // beyond that unit. The projectile is then made to follow the unit it found.
        if (!aimed && !follow && FirstHit(start - 2.0f * fwd, fwd, 2.0f, mask, &source, hit)) {
            if (UnitCore* unit = FindUnit(*collisionMap_, hit.collider)) {
                hitUnit = unit;
                aim = hit.point;
                follow = true;
                aimed = true;
            }
        }
        // Penetrating shots skip both the target and the first obstacle, so that they are aimed at
        // a far point and fly on through what stands in between.
        if (!aimed && !source.HasPenetration()) {
            if (target != nullptr && weapon.shootingType != Character::ShootingType::Cone) {
                aim = target->TargetPosition();
                // Grenades are aimed up to 1.5 units ahead of the target in the direction it
                // faces, measured on the ground plane.
                if (weapon.type == WeaponType::Grenade)
                    if (const Views::UnitView* view = target->unitView.Get()) {
                        const Vector3 forward = view->tr != nullptr ? view->tr->forward() : Vector3(0.0f);
                        aim += 1.5f * Vector3(forward.x, 0.0f, forward.z);
                    }
                aimed = true;
            } else if (FirstHit(start, dir, frange, mask, &source, hit)) {
                aim = hit.point;
                aimed = true;
            }
        }
        if (!aimed) {
            if (weapon.type == WeaponType::Shotgun || weapon.type == WeaponType::DualRevolver) {
                const Vector3 root = source.Position();
                // These weapons search once more at twice the range, from the shooter's own
                // position at barrel height. A hit raises the travel limit to three times the
                // range: 10 becomes 900 squared units. Without a hit the limit stays at the plain
                // range, so the pellet heads for the far point but is taken back on the way.
                if (FirstHit(Vector3(root.x, start.y, root.z), dir, 2.0f * frange, mask, &source, hit)) {
                    aim = hit.point;
                    maxTravel = (range * 3.0) * (range * 3.0);
                } else {
                    aim = start + 2.0f * frange * dir;
                }
            } else {
                aim = start + frange * dir;
            }
        }
        // Only x and z are scattered; the height of the aim point is kept.
        if (data.randomTargetOffset > 0.0f) {
            const Vector3 v = random.insideUnitSphere();
            aim.x += v.x * data.randomTargetOffset;
            aim.z += v.z * data.randomTargetOffset;
        }
        float projectileMultiplier = damageMultiplier;
        // The bonus grows by whole units of distance: 0.1 per unit at 7.8 units gives 1 + 0.1 * 7
        // = 1.7. It can only raise the damage, since the factor never falls below 1.
        const float byDistance = source.DamagePercentByDistance();
        if (byDistance > 0.0f)
            projectileMultiplier *= std::max(1.0f + byDistance * std::trunc(glm::distance(start, aim)), 1.0f);

        SpawnBulletCommand command;
        command.key = weapon.bulletKey;
        command.position = start;
        command.direction = dir;
        command.targetPosition = aim;
        command.rotation = rotation;
        command.speed = static_cast<float>(source.GetStatValueSafe(Core::StatType::BulletSpeed));
        command.radius = source.MissileDamageRadius();
        command.gravity = weapon.gravity;
        command.penetrationPushForce = weapon.penetrationWeaponPushForce;
        command.damageMultiplier = projectileMultiplier;
        command.randomStartOffset = weapon.randomStartOffset;
        command.delayedDetonation = weapon.delayedDetonation;
        command.layer = source.bulletMask;
        command.collisionLayer = source.hitMask;
        command.shardsCount = static_cast<int32_t>(source.ShardsCount());
        command.range = range;
        command.source = &source;
        // This is the unit found at the barrel if there was one, otherwise the chosen target,
        // which may be null.
        command.target = hitUnit;
        command.shotIndex = source.shotsCount;
        command.trajectoryType = weapon.trajectoryType;
        command.shardsDamageMultiplier = source.ShardsDamageMultiplier();
        command.maxTravelDistance = maxTravel;
        command.missile = weapon.missile;
        command.autoTarget = follow;
        command.hasPenetration = source.HasPenetration();
        command.projectileCheckColOnMove = weapon.projectileCheckColOnMove;
        // The curves are passed by address and the bullet reads them while it flies, so the weapon
        // setup has to stay in place for that long.
        command.speedCurve = &weapon.bulletSpeedCurve;
        command.speedCurveByRange = &weapon.bulletSpeedCurveByRange;
        command.impactKey = weapon.impactKey;
        Core::Execute(*gameContext, command);
        lastStart = start;
        lastAim = aim;
        made = true;
    }
    // One shell and one flash per volley, however many projectiles it had.
    SpawnShellCommand shell;
    shell.key = weapon.shellKey;
    shell.position = weaponView.shellOrigin != nullptr ? weaponView.shellOrigin->position() : bulletOrigin.position();
    Core::Execute(*gameContext, shell);
    SpawnMuzzleCommand flash;
    flash.key = weapon.muzzleKey;
    flash.root = &muzzleOrigin;
    // The flash should point along the last projectile's line of flight in the world, but
    // SpawnMuzzleSystem sets a local rotation under the muzzle. Multiplying by the inverse of the
    // muzzle's rotation converts one into the other.
    if (!weaponView.ignoreMuzzleOrientation) {
        const Quaternion world = LookRotation(made ? lastAim - lastStart : Vector3(0.0f));
        flash.quaternion = glm::inverse(muzzleOrigin.rotation()) * world;
    }
    Core::Execute(*gameContext, flash);
}

// --- Projectiles ------------------------------------------------------------------------------------

void SpawnBulletSubsystem::Run(SpawnBulletCommand command, Core::GameContext& ctx) {
    UnitCore* source = command.source.Get();
    Engine::Random& random = Engine::Random::Global();
    bool headshot = false;
    // The draw may be exactly 0, so a chance of 0 is excluded beforehand. With a chance of 0.25 a
    // draw of 0.2 is a headshot and 0.3 is not.
    if (source != nullptr && source->HeadshotChance() > 0.0)
        headshot = source->HeadshotChance() >= random.Range(0.0f, 1.0f);
    // A headshot replaces the weapon's own projectile and impact effect and doubles the speed. The
    // choice has to be made before the view is created.
    BulletView* bullet = Core::CreatePooled<BulletView>(ctx, headshot ? std::string_view("SpecialBullet")
                                                                      : std::string_view(command.key));
    // Starting points are staggered along the line of fire. StartPos takes the shifted point, so
    // the distance travelled is measured from there.
    const float r = random.Range(0.0f, command.randomStartOffset);
    const Vector3 at = command.position + command.direction * r;
    bullet->Transform().SetPosition(at);
    // The view comes from a pool and may still hold the values of an earlier flight, so every
    // field the flight reads has to be written here. A field added to the bullet needs its line
    // here too.
    bullet->prevPos = at;
    bullet->StartPos = at;
    bullet->gameObject().SetLayer(command.layer);
    bullet->direction = command.direction;
    bullet->layer = command.collisionLayer;
    bullet->HitLayer = command.collisionLayer;
    bullet->range = command.range;
    bullet->maxTravelDistance = command.maxTravelDistance;
    bullet->source = command.source;
    bullet->missile = command.missile;
    bullet->radius = command.radius;
    bullet->target = command.target;
    bullet->Gravity = command.gravity;
    bullet->targetPosition = command.targetPosition;
    bullet->trajectoryType = command.trajectoryType;
    bullet->followTarget = command.autoTarget;
    bullet->hasPenetration = command.hasPenetration;
    bullet->checkCollisionOnMove = command.projectileCheckColOnMove;
    bullet->isShard = command.isShard;
    bullet->speedCurve = command.speedCurve;
    bullet->speedCurveByRange = command.speedCurveByRange;
    // OnUpdate dereferences a curve on the strength of these flags alone, so they must stay false
    // for a null pointer.
    bullet->hasSpeedCurve = command.speedCurve != nullptr && !command.speedCurve->empty();
    bullet->hasRangeSpeedCurve = command.speedCurveByRange != nullptr && !command.speedCurveByRange->empty();
    bullet->penetrationPushForce = command.penetrationPushForce;
    bullet->damageMultiplier = command.damageMultiplier;
    bullet->delayedDetonation = command.delayedDetonation;
    bullet->shardsCount = command.shardsCount;
    bullet->shardsDamageMultiplier = command.shardsDamageMultiplier;
    bullet->isSecondarySource = command.isSecondarySource;
    bullet->shotIndex = command.shotIndex;
    bullet->travel = 0.0f;
    bullet->reached = false;
    bullet->isHeadshot = false;
    bullet->speed = command.speed * (headshot ? 2.0f : 1.0f);
    bullet->impactKey = headshot ? std::string_view("ExplosionMini") : std::string_view(command.impactKey);
    if (bullet->rb != nullptr)
        bullet->rb->isKinematic = false;
    // ShootingSubsystem::OnBinAddElem works out the throw arc from the position, speed, gravity
    // and target, so all of these must be set before the bullet enters the bin.
    Core::Add(ctx.GetBin<BulletView*>(), bullet);
    bullet->Transform().SetRotation(LookRotation(command.direction));
    ++ctx.Get<ShotLog>()->projectilesFired;
    if (headshot) {
        bullet->isHeadshot = true;
        Core::Execute(ctx, SlowMotion::HeadshotSlowMotion(glm::distance(command.position, command.targetPosition)));
    }
    // Shards are flagged as missiles as well, so each of them also gets a marker on the ground.
    if (command.missile) {
        SpawnMissileZoneCommand zone;
        zone.missile = bullet;
        zone.targetPos = command.targetPosition + Vector3(0.0f, 1.0f / 3.0f, 0.0f);
        zone.zoneKey = "MissileZone";
        Core::Add(ctx.GetBin<SpawnMissileZoneCommand>(), std::move(zone));
    }
}

void ShootingSubsystem::OnAwake(Core::GameContext& ctx) {
    Core::Subsystem<BulletView*>::OnAwake(ctx);
    collisionMap_ = &ctx.GetKeyBin<UnitCore*>();
    missiles_ = &ctx.GetBin<BulletMissileData>();
}

void ShootingSubsystem::OnBinAddElem(BulletView* const& elem) {
    BulletView& b = *elem;
    const Vector3 position = b.Transform().position();
    // The height of the arc is half the gravity times the square of the straight flight time:
    // gravity 10, distance 10 and speed 10 give t = 1 and a height of 5. A bullet without speed
    // gets t = 0 and therefore no arc.
    const float t = b.speed > 0.0f ? glm::distance(position, b.targetPosition) / b.speed : 0.0f;
    b.MaxHeight = 0.5f * b.Gravity * t * t;
    b.StartHeight = position.y;
    // This is a control point that the path bends towards and does not reach. From (0, 0, 0) to
    // (10, 0, 0) with a height of 5 it is (5, 5, 0), and halfway through the bullet is at y = 2.5.
    // Negative gravity gives a straight path, not one below the ground.
    b.throwMiddle = (b.StartPos + b.targetPosition) * 0.5f + Vector3(0.0f, std::max(b.MaxHeight, 0.0f), 0.0f);
    const float e = glm::distance(b.StartPos, b.throwMiddle);
    const float c = glm::distance(b.StartPos, b.targetPosition);
    // The length that sets the duration of a throw. In the example above e is 7.07 and c is 10,
    // which gives 14.14 + 4.14 / 3 = 15.52, so at speed 10 the throw takes about 1.55 seconds.
    b.aprLength = 2.0f * e + (2.0f * e - c) * 0.333333f;
}

bool ShootingSubsystem::IsTargetVisible(const Vector3& screen) {
    const auto w = static_cast<float>(Engine::Screen::width());
    const auto h = static_cast<float>(Engine::Screen::height());
    // A margin of a fifth of the screen is allowed on each side: at a width of 1000, x may run
    // from -200 to 1200. The z test rejects points behind the camera.
    return screen.z > 0.0f && screen.x > -0.2f * w && screen.x < 1.2f * w && screen.y > -0.2f * h &&
           screen.y < 1.2f * h;
}

bool ShootingSubsystem::IsVisible(const Vector3& position) const {
    const Core::Bin<Game::CameraCore*>& cameras = gameContext->GetBin<Game::CameraCore*>();
    // Without a camera (a bare world) nothing is off screen.
    if (cameras.elems.length == 0 || cameras.elems.data[0] == nullptr || cameras.elems.data[0]->cam == nullptr)
        return true;
    return IsTargetVisible(cameras.elems.data[0]->cam->WorldToScreenPoint(position));
}

void ShootingSubsystem::OnUpdate(const Core::UpdateVars& vars) {
    Core::List<BulletView*>& bullets = bin->elems;
    const float dt = vars.dt;
    for (int32_t i = bullets.length - 1; i >= 0; --i) {
        if (i >= bullets.length)
            continue;
        // The reference is to the view and not to the bin's slot, so it stays usable after the
        // bullet has been removed from the bin, until the view is reclaimed.
        BulletView& b = *bullets.data[i];
        Engine::Transform& tr = b.Transform();
        b.prevPos = tr.position();
        UnitCore* target = b.target.Get();
        // A following bullet renews its aim each frame. When its target is gone it flies on to the
        // last known position.
        if (b.followTarget && target != nullptr)
            b.targetPosition = b.AutoTargetPos();
        // The horizontal length of the whole shot. It picks the point on the range curve: a shot
        // of 5 units with a range of 10 reads the curve at 0.5.
        const float h = std::sqrt(HorizontalSqr(b.StartPos, b.targetPosition));
        float speed = b.speed;
        if (b.hasSpeedCurve)
            speed *= Evaluate(*b.speedCurve, b.travel);
        if (b.hasRangeSpeedCurve)
            speed *= Evaluate(*b.speedCurveByRange, b.range > 0.0 ? Clamp01(h / static_cast<float>(b.range)) : 1.0f);
        const Vector3 position = tr.position();
        // Both remaining distances are measured before this frame's move, and the arrival test
        // further down uses them as they are here.
        const float rem = glm::distance(position, b.targetPosition);
        const float remH = std::sqrt(HorizontalSqr(position, b.targetPosition));
        // Taken from the plain speed, without the curves, so a curve that slows the bullet does
        // not shrink the arrival distance.
        const float step = b.speed * dt;
        const auto frange = static_cast<float>(b.range);
        auto throwMove = [&] {
            // Progress grows by the share of the flight time that this frame covers. Without a
            // usable length or speed the throw jumps straight to its end instead of dividing by
            // zero.
            if (b.aprLength > 0.0f && speed > 0.0f)
                b.travel = Clamp01(b.travel + dt / (b.aprLength / speed));
            else
                b.travel = 1.0f;
            const float t = b.travel;
            // Two points slide along the legs start-middle and middle-target, and the bullet lies
            // between them at the same share. This is a quadratic Bezier curve, so it starts at
            // StartPos and ends exactly on the target.
            const Vector3 a = b.StartPos + (b.throwMiddle - b.StartPos) * t;
            const Vector3 c = b.throwMiddle + (b.targetPosition - b.throwMiddle) * t;
            tr.SetPosition(a + (c - a) * t);
        };
        switch (b.trajectoryType) {
            case TrajectoryType::Forward: {
                const float move = speed * dt;
                // Snapping to the target on the last step prevents overshooting, and it also
                // covers a remaining distance of zero, which could not be divided by.
                tr.SetPosition(rem <= move ? b.targetPosition : position + (b.targetPosition - position) / rem * move);
                const float whole = glm::distance(b.StartPos, b.targetPosition);
                // In this mode `travel` holds the share of the path still to go, as measured
                // before the move: 4 units left of 10 gives 0.4. The throw modes count it upwards
                // instead.
                b.travel = whole > 0.0f ? rem / whole : 1.0f;
                break;
            }
            case TrajectoryType::Throw:
                throwMove();
                break;
            case TrajectoryType::ThrowBouncy:
                // A throw shorter than a fifth of the range has no room to bounce and flies the
                // plain arc.
                if (frange <= 0.0f || h / frange < 0.2f) {
                    throwMove();
                } else {
                    // The progress step is recomputed from the distance left: 5 units at speed 10
                    // give 5, so a frame of 0.02 adds 0.004. The steps grow as the bullet closes
                    // in.
                    const float denominator = speed > 0.0f ? remH / speed * 10.0f : 0.0f;
                    b.travel = denominator > 0.0f ? Clamp01(b.travel + dt / denominator) : 1.0f;
                    // The bounce is over when progress reaches 0.2 for the shortest throws and 0.4
                    // for those at full range or beyond; after that the bullet rolls. At full
                    // range a progress of 0.2 gives an easing of 0.766, so a launch height of 1.5
                    // leaves the bullet at about 0.35.
                    const float e = BounceEaseOut(b.travel, 0.2f + 0.2f * std::min(h / frange, 1.0f));
                    const float height = std::clamp(1.0f - e, 0.0f, 10.0f);
                    Vector3 next = position + (b.targetPosition - position) * b.travel;
                    // The height is absolute and not relative to the target, so the bullet comes
                    // to rest at y = 0.
                    next.y = b.StartHeight * height;
                    tr.SetPosition(next);
                    if (b.travel > 0.98f)
                        b.travel = 1.0f;
                }
                break;
        }
        const Vector3 now = tr.position();
        if (b.rb != nullptr)
            b.rb->velocity = now - b.prevPos;
        // The limit is a squared distance, compared with the squared distance travelled; the tolerance keeps
        // a bullet that lands exactly at the end of its range.
        if (!b.missile && static_cast<double>(HorizontalSqr(now, b.StartPos)) > b.maxTravelDistance * (1.0 + 1e-4) + 1e-6) {
            // Past its limit the bullet vanishes without impact, effect or shards. This happens
            // before the hit test, so nothing beyond the limit can be struck.
            Core::RemoveAt(*bin, i);
            Core::ReclaimPooled(*gameContext, &b);
            continue;
        }
        // Arrival leaves a margin of two steps: at speed 20 and a frame of 0.02 a step is 0.4, so
        // a bullet with 0.8 or less to go counts as arrived. Bouncing throws also arrive within
        // four steps measured on the ground.
        const bool arrived =
            rem <= 2.0f * step || (b.trajectoryType == TrajectoryType::ThrowBouncy && remH < 4.0f * step);
        bool wasHit = false;
        Engine::RaycastHit hit;
        // On a hit the bullet is moved to the point struck, so the code after it, including the
        // visibility test, sees that position.
        auto check = [&](const Ray& ray) {
            if (!FirstHit(ray.origin, ray.direction, ray.distance, Engine::LayerMask{b.HitLayer}, b.source.Get(), hit)) {
                b.prevPos = tr.position();
                return false;
            }
            tr.SetPosition(hit.point);
            b.collisionRot = FromToRotation(WorldForward, hit.normal);
            b.collisionPoint = hit.point;
            return true;
        };
        // On arrival the whole line from the start is tested again, not only the last step, so a
        // unit that stands in the path is found even if the bullet was not checked while it moved.
        if (arrived && !b.missile) {
            wasHit = check(GetRay(b.StartPos, b.targetPosition));
        } else if (arrived || b.checkCollisionOnMove) {
            // In flight only this frame's move is tested, lengthened by 0.33 at both ends and by
            // the half unit that GetRay adds: a move of 0.4 tests 1.56 units. The overlap keeps a
            // thin collider from slipping between two frames.
            const Vector3 moved = now - b.prevPos;
            const float length = glm::length(moved);
            const Vector3 u = length > 0.0f ? moved / length : Vector3(0.0f);
            wasHit = check(GetRay(b.prevPos - 0.33f * u, now + 0.33f * u));
        }
        const bool visible = IsVisible(tr.position());
        if (arrived || wasHit || !visible) {
            // Removed before the impact is processed, so that commands run by the impact no longer
            // find this bullet in the bin.
            Core::RemoveAt(*bin, i);
            UnitCore* collideTarget = b.target.Get();
            Vector3 point{0.0f};
            // A following bullet strikes its own target, whatever the ray met. Other bullets
            // strike the unit whose collider was hit. A missile needs no unit and goes off where
            // it is. What remains is a bullet that met no unit, and it goes back to the pool
            // without an impact.
            if (b.followTarget && collideTarget != nullptr) {
                point = wasHit ? hit.point : tr.position();
            } else if (UnitCore* unit = wasHit ? FindUnit(*collisionMap_, hit.collider) : nullptr) {
                collideTarget = unit;
                point = hit.point;
            } else if (b.missile) {
                point = wasHit ? hit.point : tr.position();
            } else {
                Core::ReclaimPooled(*gameContext, &b);
                continue;
            }
            // The view passes to BulletMissileDetonationSubsystem, which reclaims it after the
            // blast, so it must not be reclaimed here. `reached` stays false in the meantime and
            // keeps the ground marker alive.
            if (b.missile && b.delayedDetonation > 0.0f) {
                BulletMissileData data;
                data.elemView = &b;
                data.targetPos = point;
                data.collidePosition = point;
                data.detonation = b.delayedDetonation;
                data.maxDetonation = b.delayedDetonation;
                data.collideTarget = collideTarget;
                Core::Add(*missiles_, data);
                continue;
            }
            // The impact and the shards read their values from the view, so it may only be
            // reclaimed afterwards. `reached` tells the marker on the ground to go.
            ProcessImpact(collideTarget, b, point);
            b.reached = true;
            Core::ReclaimPooled(*gameContext, &b);
            continue;
        }
        // Moves shorter than 0.00001 units have no dependable direction, so the bullet keeps the
        // rotation it has.
        if (b.rb != nullptr && glm::dot(b.rb->velocity, b.rb->velocity) >= 1e-10f)
            tr.SetRotation(LookRotation(b.rb->velocity));
        else if (glm::dot(now - b.prevPos, now - b.prevPos) >= 1e-10f)
            tr.SetRotation(LookRotation(now - b.prevPos));
    }
}

void ShootingSubsystem::ProcessImpact(UnitCore* collideTarget, BulletView& elem, const Vector3& targetPos) {
    ProcessBulletImpactCommand command;
    command.startPos = elem.StartPos;
    command.targetPos = targetPos;
    command.forwardDir = elem.direction;
    command.projectileRotation = elem.Transform().rotation();
    command.collideTarget = collideTarget;
    command.source = elem.source;
    command.impactEffectKey = elem.impactKey;
    command.hitLayer = elem.layer;
    command.missileRadius = elem.radius;
    command.penetrationPushForce = elem.penetrationPushForce;
    command.damageMultiplier = elem.damageMultiplier;
    command.shotIndex = elem.shotIndex;
    command.isMissile = elem.missile;
    command.hasPenetration = elem.hasPenetration;
    command.isShard = elem.isShard;
    command.isHeadshot = elem.isHeadshot;
    command.impactCameraShakeKey = elem.impactShakeKey;
    command.IsSecondarySource = elem.isSecondarySource;
    command.shardSamageMultiplier = elem.shardsDamageMultiplier;
    const UnitCore* source = elem.source.Get();
    // The push force is read from the shooter's weapon at the moment of impact, so it is lost if
    // the shooter is gone by then.
    command.stunPushForce = source != nullptr ? source->Weapon.stunPushForce : 0.0f;
    Core::Execute(*gameContext, command);
    // Shards start from the bullet's position after the impact command has been issued.
    if (elem.shardsCount > 0)
        GenerateShards(elem);
}

void ShootingSubsystem::GenerateShards(BulletView& elem) {
    Engine::Random& random = Engine::Random::Global();
    const Vector3 position = elem.Transform().position();
    for (int32_t s = 0; s < elem.shardsCount; ++s) {
        // The direction is not normalised, so its length also scatters the landing points: (0.6,
        // 0, 0.3) lands 3 units away on x and 1.5 on z. No shard is aimed further than 5 units.
        const Vector3 v = random.insideUnitSphere();
        const Vector3 d{v.x, 0.0f, v.z};
        SpawnBulletCommand command;
        command.key = "Shard";
        command.position = position;
        command.direction = d;
        command.targetPosition = position + 5.0f * d + Vector3(0.0f, 0.08f, 0.0f);
        command.rotation = Quaternion(0.0f, 0.0f, 0.0f, 0.0f);
        command.speed = 6.0f;
        command.radius = elem.radius;
        command.gravity = elem.Gravity;
        command.penetrationPushForce = 0.0f;
        // A shard does not take over the falloff or barrel multiplier of its parent. It is
        // weakened through shardsDamageMultiplier and marked as a secondary source instead.
        command.damageMultiplier = 1.0f;
        command.layer = elem.gameObject().layer();
        command.collisionLayer = elem.HitLayer;
        command.source = elem.source;
        command.trajectoryType = TrajectoryType::Throw;
        command.shardsDamageMultiplier = elem.shardsDamageMultiplier;
        command.maxTravelDistance = elem.range * elem.range;
        // Being a missile gives the shard a blast of the parent's radius and exempts it from the
        // travel limit in the flight loop.
        command.missile = true;
        command.isShard = true;
        command.impactKey = "ExplosionSmall";
        command.isSecondarySource = true;
        Core::Execute(*gameContext, command);
    }
}

// --- Impacts ----------------------------------------------------------------------------------------

bool ProcessBulletImpactSubsystem::CountHit(UnitCore& target, const UnitCore* source, int64_t shotIndex,
                                            int32_t maxShots, int64_t& count) {
    const int32_t sourceId = source != nullptr ? source->GetInstanceID() : 0;
    // A unit remembers only the last shot that struck it, by index and shooter, since two shooters
    // may use the same index. A hit from another shot in between starts the count again at 1.
    const bool sameShot = shotIndex == target.lastReceivedShotIndex && sourceId == target.lastReceivedShotSource;
    count = sameShot ? target.receivedSameShotsCount + 1 : 1;
    target.receivedSameShotsCount = count;
    target.lastReceivedShotIndex = shotIndex;
    target.lastReceivedShotSource = sourceId;
    // With a cap of 2, five pellets of one volley count 1 to 5 and the first two deal damage. A
    // cap of 0 lets nothing through.
    return count <= maxShots;
}

void ProcessBulletImpactSubsystem::Run(ProcessBulletImpactCommand command, Core::GameContext& ctx) {
    collisionMap_ = &ctx.GetKeyBin<UnitCore*>();
    ShakeCamera(ctx, command.impactCameraShakeKey);
    SpawnImpactCommand effect;
    effect.key = command.impactEffectKey;
    // A blast is shown upright at ground height wherever the missile burst; a bullet's effect
    // stays at the point struck and keeps the bullet's rotation.
    effect.position = command.isMissile ? Vector3(command.targetPos.x, 0.0f, command.targetPos.z) : command.targetPos;
    effect.rotation = command.isMissile ? Quaternion(1.0f, 0.0f, 0.0f, 0.0f) : command.projectileRotation;
    Core::Execute(ctx, effect);
    const Vector3 d = command.targetPos - command.startPos;
    Vector3 pushDirection{0.0f};
    // Below about 0.71 units the line of flight is too short to give a dependable direction, so
    // the shooter's facing is used. Without a view there is no push.
    if (glm::dot(d, d) >= 0.5f) {
        pushDirection = glm::normalize(d);
    } else if (const UnitCore* source = command.source.Get()) {
        if (const Views::UnitView* view = source->unitView.Get())
            pushDirection = view->tr != nullptr ? view->tr->forward() : Vector3(0.0f);
    }
    UnitCore* collideTarget = command.collideTarget.Get();
    Core::List<UnitCore*>* list = nullptr;
    if (command.isMissile) {
        // The lists are members reused from one impact to the next, so each is cleared before it
        // is filled.
        Core::Clear(blast_);
        CollectTargets(command, blast_);
        list = &blast_;
    }
    // A missile that also penetrates hurts the units along its line and not those in its blast,
    // because this list replaces the other.
    if (command.hasPenetration) {
        Core::Clear(line_);
        const float length = glm::length(d);
        // A penetrating shot without a known target takes the first thing on its path. This must
        // come before the line is collected, since that step leaves the direct target out.
        if (collideTarget == nullptr && length > 0.0f) {
            Engine::RaycastHit hit;
            if (FirstHit(command.startPos, d / length, length, Engine::LayerMask{command.hitLayer}, command.source.Get(), hit))
                collideTarget = FindUnit(*collisionMap_, hit.collider);
        }
        CollectTargetsLine(command, collideTarget, line_);
        list = &line_;
    }
    if (collideTarget != nullptr) {
        // A missile can burst away from the unit it was aimed at, or after that unit has walked
        // off, so its direct target is hurt only within the radius. A bullet has already struck
        // its target and needs no such test.
        if (!command.isMissile || glm::distance(command.targetPos, collideTarget->Position()) < command.missileRadius)
            ApplyImpact(command, *collideTarget);
    }
    // A plain bullet hurts its direct target only and ends here.
    if (list == nullptr)
        return;
    // Shards deal damage but neither push nor stun.
    if (!command.isShard) {
        if (command.hasPenetration) {
            Engine::Rigidbody* body =
                collideTarget != nullptr && collideTarget->col != nullptr ? collideTarget->col->attachedRigidbody() : nullptr;
            if (body != nullptr && command.penetrationPushForce > 0.0f)
                body->AddForce(pushDirection * command.penetrationPushForce, Engine::ForceMode::Impulse);
        } else if (command.isMissile) {
            for (int32_t i = 0; i < list->length; ++i)
                ApplyEffects(command, *list->data[i], command.stunPushForce);
            // The direct target was kept out of the list, so it needs a call of its own.
            if (collideTarget != nullptr)
                ApplyEffects(command, *collideTarget, command.stunPushForce);
        }
    }
    for (int32_t i = 0; i < list->length; ++i)
        ApplyImpact(command, *list->data[i]);
}

void ProcessBulletImpactSubsystem::CollectTargets(const ProcessBulletImpactCommand& command, Core::List<UnitCore*>& list) {
    const int32_t found = Engine::Physics::OverlapSphere(command.targetPos, command.missileRadius,
                                                         Engine::LayerMask{command.hitLayer}, std::span(colliders_));
    const UnitCore* direct = command.collideTarget.Get();
    const UnitCore* source = command.source.Get();
    // Colliders that belong to no unit are skipped. The direct target is left out because Run
    // deals with it separately, which prevents a second hit, and the shooter is spared by its own
    // blast.
    for (int32_t i = 0; i < found; ++i)
        if (UnitCore* unit = FindUnit(*collisionMap_, colliders_[static_cast<size_t>(i)]);
            unit != nullptr && unit != direct && unit != source)
            Core::Add(list, unit);
}

void ProcessBulletImpactSubsystem::CollectTargetsLine(const ProcessBulletImpactCommand& command, UnitCore* collideTarget,
                                                      Core::List<UnitCore*>& list) {
    const Vector3 d = command.targetPos - command.startPos;
    const float length = glm::length(d);
    // Without length there is no direction to cast in, and the division below would fail.
    if (!(length > 0.0f))
        return;
    const int32_t found = Engine::Physics::RaycastAll(command.startPos, d / length, length,
                                                      Engine::LayerMask{command.hitLayer}, std::span(hits_));
    // A collider that belongs to no unit is passed over and does not end the line, so units behind
    // it are collected as well.
    for (int32_t i = 0; i < found; ++i)
        if (UnitCore* unit = FindUnit(*collisionMap_, hits_[static_cast<size_t>(i)].collider);
            unit != nullptr && unit != collideTarget && unit != command.source.Get())
            Core::Add(list, unit);
}

void ProcessBulletImpactSubsystem::ApplyImpact(const ProcessBulletImpactCommand& command, UnitCore& target) {
    UnitCore* source = command.source.Get();
    // The cap belongs to the shooter's weapon. With the shooter gone it is 0, and the hit deals no
    // damage.
    const int32_t cap = source != nullptr ? source->Weapon.maxBulletsCountDamagePerShot : 0;
    int64_t n = 0;
    // The hit is counted before anything else, because the status effect below needs the number
    // even when the cap blocks the damage.
    const bool damages = CountHit(target, source, command.shotIndex, cap, n);
    if (source != nullptr) {
        const Character::StatusEffectApplyData exceeded = source->OnShotsExceeded();
        // With a limit of 3, the third hit of one shot applies the effect and so does each one
        // after it. A limit of 0 switches it off.
        if (exceeded.shotsLimit > 0 && n >= exceeded.shotsLimit) {
            StatusEffects::ApplyStatusEffectCommand stun;
            stun.applyData = exceeded;
            stun.target = &target;
            stun.source = source;
            stun.additionalPushForce = command.stunPushForce;
            stun.applyDirection = command.forwardDir;
            Core::Execute(*gameContext, stun);
        }
    }
    if (!damages)
        return;
    ApplyDamageCommand damage;
    damage.source = source;
    damage.target = &target;
    damage.damageType = Character::DamageType::Range;
    damage.damageMultiplier = command.damageMultiplier;
    damage.allowKnockout = source != nullptr && source->knockOutOnKill;
    damage.isHeadshot = command.isHeadshot;
    damage.isSecondarySource = command.IsSecondarySource;
    damage.shardsDamageMultiplier = command.shardSamageMultiplier;
    Core::Execute(*gameContext, damage);
    // Only hits that passed the cap are logged, so this can be lower than the number of pellets
    // that struck.
    gameContext->Get<ShotLog>()->CountHit();
}

void ProcessBulletImpactSubsystem::ApplyEffects(const ProcessBulletImpactCommand& command, UnitCore& unit, float push) {
    UnitCore* source = command.source.Get();
    // Both the radius and the effect come from the shooter, so without one there is nothing to
    // apply.
    if (source == nullptr)
        return;
    const Vector3 at = unit.Position();
    const float dx = at.x - command.targetPos.x;
    const float dz = at.z - command.targetPos.z;
    // Status effects have a radius of their own, separate from the damage radius and measured on
    // the ground plane. A unit exactly on the edge is included.
    if (std::sqrt(dx * dx + dz * dz) > source->Weapon.missileStatusEffectRadius)
        return;
    StatusEffects::ApplyStatusEffectCommand stun;
    stun.applyData = source->OnMissileExplosionStatus();
    stun.target = &unit;
    stun.source = source;
    stun.additionalPushForce = push;
    // Points from the blast to the unit; its length is their distance, not 1.
    stun.applyDirection = Vector3(dx, 0.0f, dz);
    Core::Execute(*gameContext, stun);
}

// --- Delayed detonation and zone markers -----------------------------------------------------------

void BulletMissileDetonationSubsystem::OnAwake(Core::GameContext& ctx) {
    Core::Subsystem<BulletMissileData>::OnAwake(ctx);
    collisionMap_ = &ctx.GetKeyBin<UnitCore*>();
}

void BulletMissileDetonationSubsystem::OnBinAddElem(const BulletMissileData& elem) {
    BulletView* bullet = elem.elemView.Get();
    // The charge object is what marks a bullet as able to charge: without it neither the pull nor
    // the damage zone is started, though the countdown still runs.
    if (bullet == nullptr || bullet->missileChargeObject == nullptr)
        return;
    bullet->missileChargeObject->SetActive(true);
    // The bullet has left the flight loop, so its last displacement would otherwise remain as its
    // velocity.
    if (bullet->rb != nullptr)
        bullet->rb->velocity = Vector3(0.0f);
    if (bullet->gravitation != nullptr)
        bullet->gravitation->Initialize(bullet->radius, Engine::LayerMask{bullet->HitLayer}, *collisionMap_);
    const UnitCore* source = bullet->source.Get();
    if (source == nullptr || source->Weapon.damageZoneStaticData.key.empty())
        return;
    DamageZoneData zone;
    // The zone lasts as long as the full countdown, so it burns while the missile waits to go off.
    zone.lifetime = elem.maxDetonation;
    zone.radius = bullet->radius;
    zone.center = bullet->Transform().position();
    zone.source = bullet->source;
    // Worked out once at the start: a damage stat of 100 and a share of 0.2 give 20 per second,
    // and later changes of the stat do not alter this zone.
    zone.baseDamage = source->GetStatValueSafe(Core::StatType::Damage) * source->Weapon.damageZoneStaticData.damagePercent;
    zone.hitMask = Engine::LayerMask{source->hitMask};
    Core::Add(gameContext->GetBin<DamageZoneData>(), zone);
}

void BulletMissileDetonationSubsystem::OnBinRemoveElem(const BulletMissileData& elem, int32_t) {
    BulletView* bullet = elem.elemView.Get();
    if (bullet == nullptr)
        return;
    // Undoes what was switched on when the charge began, since the view goes back to the pool and
    // will be used for another bullet.
    if (bullet->missileChargeObject != nullptr)
        bullet->missileChargeObject->SetActive(false);
    if (bullet->gravitation != nullptr && bullet->gravitation->initialized)
        bullet->gravitation->Cleanup();
}

void BulletMissileDetonationSubsystem::OnUpdate(const Core::UpdateVars& vars) {
    Core::List<BulletMissileData>& records = bin->elems;
    for (int32_t i = records.length - 1; i >= 0; --i) {
        if (i >= records.length)
            continue;
        BulletMissileData& record = records.data[i];
        // The frame that takes the count to zero or below does not fire yet; the blast comes on
        // the next update. With 0.03 left and frames of 0.02 the count goes 0.01, -0.01, and the
        // third update detonates.
        if (record.detonation > 0.0f) {
            record.detonation -= vars.dt;
            continue;
        }
        // Copied because removing the record ends the life of the reference, while its values are
        // still needed for the blast.
        const BulletMissileData data = record;
        BulletView* bullet = data.elemView.Get();
        Core::RemoveAt(*bin, i);
        if (bullet == nullptr)
            continue;
        ProcessBulletImpactCommand command;
        command.startPos = bullet->StartPos;
        // The blast happens where the missile landed. The target noted then is looked up afresh,
        // so one that has gone since is simply null.
        command.targetPos = data.targetPos;
        command.forwardDir = bullet->direction;
        command.projectileRotation = bullet->Transform().rotation();
        command.collideTarget = data.collideTarget;
        command.source = bullet->source;
        command.impactEffectKey = bullet->impactKey;
        command.hitLayer = bullet->layer;
        command.missileRadius = bullet->radius;
        command.penetrationPushForce = bullet->penetrationPushForce;
        command.damageMultiplier = bullet->damageMultiplier;
        command.shotIndex = bullet->shotIndex;
        command.isMissile = bullet->missile;
        command.hasPenetration = bullet->hasPenetration;
        command.isShard = bullet->isShard;
        command.isHeadshot = bullet->isHeadshot;
        command.impactCameraShakeKey = bullet->impactShakeKey;
        command.IsSecondarySource = bullet->isSecondarySource;
        command.shardSamageMultiplier = bullet->shardsDamageMultiplier;
        // A delayed blast applies its status effect without any extra push.
        command.stunPushForce = 0.0f;
        Core::Execute(*gameContext, command);
        bullet->reached = true;
        Core::ReclaimPooled(*gameContext, bullet);
    }
}

void MissileZoneSpawnSubsystem::OnAwake(Core::GameContext& ctx) {
    gameContext = &ctx;
    commands_ = &ctx.GetBin<SpawnMissileZoneCommand>();
    zones_ = &ctx.GetBin<MissileZoneView*>();
}

void MissileZoneSpawnSubsystem::OnUpdate(const Core::UpdateVars&) {
    for (int32_t i = 0; i < commands_->elems.length; ++i) {
        const SpawnMissileZoneCommand& command = commands_->elems.data[i];
        BulletView* missile = command.missile.Get();
        // A missile that is already gone needs no marker; its command is dropped with the rest
        // when the queue is cleared below.
        if (missile == nullptr)
            continue;
        // Only x and z of the command's target are used; the marker lies just above the ground at
        // 0.1.
        MissileZoneView* zone = Core::CreatePooled<MissileZoneView>(
            *gameContext, command.zoneKey, Vector3(command.targetPos.x, 0.1f, command.targetPos.z),
            Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
        zone->target = missile;
        // The scale is the diameter of the blast: a radius of 3 gives 6.
        zone->Transform().SetLocalScale(Vector3(2.0f * missile->radius));
        Core::Add(*zones_, zone);
    }
    Core::Clear(*commands_);
    for (int32_t i = zones_->elems.length - 1; i >= 0; --i) {
        MissileZoneView* zone = zones_->elems.data[i];
        const BulletView* missile = zone->target.Get();
        // The marker stays while its missile exists and has not gone off, which includes the wait
        // of a delayed detonation.
        if (missile != nullptr && !missile->reached)
            continue;
        Core::RemoveAt(*zones_, i);
        Core::ReclaimPooled(*gameContext, zone);
    }
}

// --- Shot effects -----------------------------------------------------------------------------------

void SpawnMuzzleSystem::Run(SpawnMuzzleCommand command, Core::GameContext& ctx) {
    if (command.key.empty())
        return;
    MuzzleView* view = Core::CreatePooled<MuzzleView>(ctx, command.key, command.root);
    view->Transform().SetLocalPosition(command.position);
    // The rotation is local to the root, which is why ShootingBulletSubsystem::Create converts it
    // before sending the command.
    view->Transform().SetLocalRotation(command.quaternion);
    view->Transform().SetLocalScale(Vector3(1.0f));
    Core::Add(ctx.GetBin<MuzzleView*>(), view);
}

void SpawnShellSystem::Run(SpawnShellCommand command, Core::GameContext& ctx) {
    // A key of nothing but blanks counts as empty, and so does an empty one, for which all_of is
    // true. The cast is needed because isspace is undefined for negative characters.
    if (std::all_of(command.key.begin(), command.key.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); }))
        return;
    ShellView* view = Core::CreatePooled<ShellView>(ctx, command.key, command.position, command.rotation);
    if (view->ps != nullptr)
        view->ps->Play();
    Core::Add(ctx.GetBin<ShellView*>(), view);
}

void SpawnImpactSystem::Run(SpawnImpactCommand command, Core::GameContext& ctx) {
    if (command.key.empty())
        return;
    ImpactView* view = Core::CreatePooled<ImpactView>(ctx, command.key, command.position, command.rotation);
    Core::Add(ctx.GetBin<ImpactView*>(), view);
    // The sound belongs to the effect view and not to the command, so it can only be asked for
    // once the view has been created.
    if (!view->sound.empty()) {
        Game::PlaySoundCommand sound;
        sound.key = view->sound;
        Core::Execute(ctx, sound);
    }
}

template <class TView>
void ProcessEffectSystem<TView>::OnUpdate(const Core::UpdateVars&) {
    Core::Bin<TView*>& views = *this->bin;
    for (int32_t i = views.elems.length - 1; i >= 0; --i) {
        TView* view = views.elems.data[i];
        // A view without a particle system has nothing to wait for and is taken back on the first
        // update.
        if (view->ps != nullptr && view->ps->isPlaying())
            continue;
        Core::RemoveAt(views, i);
        Core::ReclaimPooled(*this->gameContext, view);
    }
}

// The template's body is only visible in this source file, so each view type it serves has to be
// instantiated here. A new effect view needs its own line, or linking fails.
template class ProcessEffectSystem<MuzzleView>;
template class ProcessEffectSystem<ShellView>;
template class ProcessEffectSystem<ImpactView>;

}  // namespace Orvane::Features::Shooting
