#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Core/Stats/StatModifier.h"
#include "Features/Items/ItemStaticData.h"
#include "Game/ItemEnums.h"

namespace Orvane::Features::Character {

// How a weapon picks where its shots go.
enum class ShootingType : int32_t { Cone = 0, AutoTarget = 1, TargetOnStart = 2 };

// What a unit holds of its weapon: a copy of the numbers of the weapon item, taken when it arms itself,
// so firing never goes back to the item's data.
struct WeaponStaticSetup {
    float finalDamageMult = 0.0f;
    std::string bulletKey;
    std::string shellKey;
    std::string muzzleKey;
    std::string impactKey;
    std::string soundShotKey;
    std::string shotCameraShakeKey;
    Items::WeaponType type = Items::WeaponType::None;
    ShootingType shootingType = ShootingType::Cone;
    Items::TrajectoryType trajectoryType = Items::TrajectoryType::Forward;
    Items::SpawnMode spawnMode = Items::SpawnMode::Random;
    float missileStatusEffectRadius = 0.0f;
    float secondaryDamageMultiplier = 0.0f;
    float randomSpreadOffset = 0.0f;
    float shootBulletDelay = 0.0f;
    float sequentialShotDelay = 0.0f;
    float laserThickness = 0.0f;
    float penetrationWeaponPushForce = 0.0f;
    float randomStartOffset = 0.0f;
    float randomTargetOffsetBySequence = 0.0f;
    float gravity = 0.0f;
    float startingCd = 0.0f;
    float delayedDetonation = 0.0f;
    float stunPushForce = 0.0f;
    bool laser = false;
    bool missile = false;
    bool projectileCheckColOnMove = false;
    bool overheat = false;
    bool useGroupedTarget = false;
    bool spray = false;
    bool shootingRateHasSpin = false;
    bool hasImpactPenetration = false;
    int32_t maxBulletsCountDamagePerShot = 0;
    std::vector<Items::ItemCurveKey> bulletSpeedCurve;
    std::vector<Items::ItemCurveKey> bulletSpeedCurveByRange;
    // Empty key: no damage zone.
    Items::DamageZoneStaticData damageZoneStaticData;
    // What the weapon's stats are computed for; nullptr: no tag.
    Core::StatTag tag = nullptr;
    bool melee = false;
    Items::DualShootingType dualShootingType = Items::DualShootingType::None;
    Items::WeaponSpecialConditionType weaponSpecialCondition = Items::WeaponSpecialConditionType::None;
    float standByTime = 0.0f;
    int32_t shotsCountToTriggerEffect = 0;

    // A unit with no weapon: bare hands that find their own target.
    static const WeaponStaticSetup& Unarmed();
};

inline const WeaponStaticSetup& WeaponStaticSetup::Unarmed() {
    static const WeaponStaticSetup unarmed = [] {
        WeaponStaticSetup setup;
        setup.finalDamageMult = 1.0f;
        setup.muzzleKey = "Slash";
        setup.soundShotKey = "Unarmed";
        setup.shootingType = ShootingType::AutoTarget;
        setup.maxBulletsCountDamagePerShot = 1;
        return setup;
    }();
    return unarmed;
}

}  // namespace Orvane::Features::Character
