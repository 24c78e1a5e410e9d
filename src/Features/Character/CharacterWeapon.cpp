/*
 * Arms and disarms a unit: a weapon item becomes a setup of plain numbers on the unit and, when
 * there is a body and a pool for the model, a pooled view in its hands. CreateWeapon overwrites
 * the unit's view handle without giving an earlier view back, so DestroyWeaponIfNeeded has to run
 * before it. SetUnarmedState does not touch the view either and needs the same call first. The
 * animator, the hand IK and the aim IK of the arms are each optional, and a missing one is
 * skipped.
 */
#include "Features/Character/CharacterWeapon.h"

#include <fmt/format.h>

#include "Core/Pools/PooledViews.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/HandIK.h"
#include "Engine/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Features/Character/UnitCore.h"
#include "Features/Items/ItemStaticData.h"
#include "Features/Views/ArmAimIK.h"
#include "Features/Views/UnitView.h"
#include "Features/Views/WeaponView.h"

namespace Orvane::Features::Character {

namespace {

constexpr std::string_view WeaponTypeParameter = "weaponType";
constexpr std::string_view WeaponTypeFloatParameter = "weaponTypeFloat";
constexpr std::string_view ChangeWeaponTrigger = "changeWeapon";

// The number goes in as an integer and as a float, and both before the trigger, so that a
// transition started by the trigger finds the new weapon type already set. A unit without an
// animator is left alone.
void ShowWeaponAnimation(UnitCore& unit, int32_t animation) {
    Engine::Animator* animator = unit.animator.Get();
    if (animator == nullptr)
        return;
    animator->SetInteger(WeaponTypeParameter, animation);
    animator->SetFloat(WeaponTypeFloatParameter, static_cast<float>(animation));
    animator->SetTrigger(ChangeWeaponTrigger);
}

}  // namespace

WeaponStaticSetup FillWeaponSetup(const Items::ItemStaticData& item) {
    WeaponStaticSetup setup;
    // A damagePercent of 0.25 leaves a multiplier of 0.75. Without a zone key the percentage is
    // ignored and the multiplier is 1.
    setup.finalDamageMult =
        item.damageZoneStaticData.key.empty() ? 1.0f : 1.0f - item.damageZoneStaticData.damagePercent;
    setup.bulletKey = item.bulletKey;
    setup.shellKey = item.shellKey;
    setup.muzzleKey = item.muzzleKey;
    setup.impactKey = item.impactKey;
    setup.soundShotKey = item.shotSoundKey;
    setup.shotCameraShakeKey = item.shotCameraShakeKey;
    setup.type = item.weaponType;
    // The item keeps its shooting type in the numbering of its spawn modes.
    setup.shootingType = static_cast<ShootingType>(static_cast<int32_t>(item.shootingType));
    setup.trajectoryType = item.trajectoryType;
    setup.spawnMode = item.spawnMode;
    setup.missileStatusEffectRadius = item.missileStatusEffectRadius;
    setup.secondaryDamageMultiplier = item.secondaryDamageMultiplier;
    setup.randomSpreadOffset = item.randomSpreadOffset;
    setup.shootBulletDelay = item.shootBulletDelay;
    setup.sequentialShotDelay = item.sequentialShotsDelay;
    setup.laserThickness = item.laserThickness;
    setup.penetrationWeaponPushForce = item.impactPushForce;
    setup.randomStartOffset = item.randomStartOffset;
    setup.randomTargetOffsetBySequence = item.randomTargetOffsetBySequence;
    setup.gravity = item.gravity;
    setup.startingCd = item.startingCd;
    setup.delayedDetonation = item.detonationDelay;
    setup.stunPushForce = item.stunPushForce;
    setup.laser = item.laser;
    setup.missile = item.missile;
    setup.projectileCheckColOnMove = item.projectileCheckColOnMove;
    setup.overheat = item.overheat;
    setup.useGroupedTarget = item.useGroupedTarget;
    setup.spray = item.sprey;
    setup.shootingRateHasSpin = item.shootingRateHasSpin;
    setup.hasImpactPenetration = item.hasImpactPenetration;
    setup.maxBulletsCountDamagePerShot = item.maxProjectilesCountToDamageSingleTargetInASingleShot;
    setup.bulletSpeedCurve = item.bulletSpeedCurve;
    setup.bulletSpeedCurveByRange = item.bulletSpeedCurveByRange;
    setup.damageZoneStaticData = item.damageZoneStaticData;
    // The names of the weapon types are static, so a type's tag is one address for the whole run.
    const std::string_view tag = Game::WeaponTypeToTag(item.weaponType);
    // Only the address is kept, which relies on the static names, and an empty tag is stored as
    // null.
    setup.tag = tag.empty() ? nullptr : tag.data();
    setup.melee = item.melee;
    setup.dualShootingType = item.dualShootingType;
    setup.weaponSpecialCondition = item.weaponSpecialCondition;
    setup.standByTime = item.standByTime;
    setup.shotsCountToTriggerEffect = item.shotsLimitToTriggerEffect;
    return setup;
}

Views::WeaponView* CreateWeapon(std::string_view key, const Items::ItemStaticData& item, UnitCore& unit,
                                Core::GameContext& ctx, bool abilityUnlocked) {
    Views::WeaponView* view = nullptr;
    Views::UnitView* body = unit.unitView.Get();
    const auto& pools = ctx.Get<Core::CompositePool<Views::WeaponView>>()->pools;
    // The pool is looked up before anything is created. When the key has none, clearing body skips
    // the view and the arm handles below, yet the animation, the setup and knockOutOnKill are
    // still applied, so the unit fights with the item's numbers.
    if (body != nullptr && pools.find(key) == pools.end()) {
        Engine::Log::Warning(
            fmt::format("No weapon model \"{}\" for {}: the unit holds it unseen", key, item.key));
        body = nullptr;
    }
    if (body != nullptr) {
        // Either flag alone selects the right hand. A body that lacks the chosen attachment point
        // carries the weapon at its own root instead.
        Engine::Transform* parent = item.melee || item.throwable ? body->rightHand : body->weaponAttachment;
        if (parent == nullptr)
            parent = &body->transform();
        view = Core::CreatePooled<Views::WeaponView>(
            ctx, key, Engine::Vector3(0.0f), Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f), parent, true);
        // A pooled view may come back with the scale and state of its last use, so both are reset
        // before the unit gets hold of it.
        view->transform().SetLocalScale(Engine::Vector3(1.0f));
        view->Reset();
        unit.weaponView = view;
        if (Engine::HandIK* ik = unit.weaponIK.Get()) {
            if (item.useIK)
                ik->SetHandles(view->leftHandle, view->rightHandle);
            // Written for items without IK too, so that the hands let go of a pose the previous
            // weapon switched on.
            ik->useIK = item.useIK;
        }
    }
    ShowWeaponAnimation(unit, static_cast<int32_t>(item.weaponAnimation));
    unit.Weapon = FillWeaponSetup(item);
    if (view != nullptr)
        view->UpdateState(abilityUnlocked);
    unit.knockOutOnKill = item.knockOutOnKill;
    // An arm is aimed only when the body has the IK for that side and the weapon has a handle for
    // it; a one-handed weapon can thus leave the other arm alone.
    if (body != nullptr && view != nullptr) {
        if (body->rightArmAimIK != nullptr && view->rightArmHandle != nullptr)
            body->rightArmAimIK->SetHandle(view->rightArmHandle);
        if (body->leftArmAimIK != nullptr && view->leftArmHandle != nullptr)
            body->leftArmAimIK->SetHandle(view->leftArmHandle);
    }
    return view;
}

void SetUnarmedState(UnitCore& unit) {
    if (Engine::HandIK* ik = unit.weaponIK.Get())
        ik->useIK = false;
    ShowWeaponAnimation(unit, 0);
    unit.Weapon = WeaponStaticSetup::Unarmed();
}

void DestroyWeaponIfNeeded(Core::GameContext& ctx, UnitCore& unit) {
    Views::WeaponView* view = unit.weaponView.Get();
    // The view was resolved on the line before, because the handle is the way to it and is emptied
    // here. When no view was held, the rest only clears the arms.
    unit.weaponView.Reset();
    if (Views::UnitView* body = unit.unitView.Get()) {
        // The arm handles belong to the weapon view, so the arms drop them before the view returns
        // to its pool, where another unit could take it.
        for (Views::ArmAimIK* arm : {body->rightArmAimIK, body->leftArmAimIK})
            if (arm != nullptr)
                arm->SetHandle(nullptr);
    }
    if (view != nullptr)
        Core::ReclaimPooled(ctx, view);
}

}  // namespace Orvane::Features::Character
