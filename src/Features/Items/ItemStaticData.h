#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Core/Providers/StaticData.h"
#include "Core/Stats/StatModType.h"
#include "Core/Stats/StatType.h"
#include "Features/Items/ItemArgsData.h"
#include "Game/ItemEnums.h"

namespace Orvane::Features::Items {

// A designer-set modifier of an item: `amount` once the item's tier reaches `requiredAbilityTier`.
struct ItemModifierData {
    int32_t requiredAbilityTier = 0;
    Core::StatType statType = Core::StatType{};
    Core::StatModType statModType = Core::StatModType::Flat;
    double amount = 0.0;

    // Item formulas receive the tier in the place of the rarity.
    double GetValue(const ItemArgsData& args) const {
        return args.rarity >= requiredAbilityTier ? amount : 0.0;
    }

    static ItemModifierData Read(const Engine::AssetNode& node);
};

struct DamageZoneStaticData {
    std::string key;
    float damagePercent = 0.0f;
};

// A curve as designer keys {time, value}, rising times.
struct ItemCurveKey {
    float time = 0.0f;
    float value = 0.0f;
};

// Designer data of one kind of item: what it is, its weapon numbers and how its weapon behaves.
class ItemStaticData final : public Core::StaticData<> {
public:
    // Identity and view
    std::string key;
    // Sprite key of the item's picture.
    std::string icon;
    std::string viewKey;
    // The second hand's view of dual weapons.
    std::string offhandViewKey;
    // Names the item's phrases, such as its ability description.
    std::string visualName;
    std::string shotSoundKey;
    std::string shellKey;
    std::string muzzleKey;
    std::string impactKey;
    std::string shotCameraShakeKey;
    std::string bulletKey;
    WeaponAnimationType weaponAnimation = WeaponAnimationType::Unarmed;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    int32_t weaponId = 0;
    // Apparel view key -> the body root it hangs on.
    std::map<std::string, ApparelRootType> apparels;
    // Rarity -> perk text.
    std::map<Inventory::Rarity, std::string> rarityPerks;

    // Kind
    ItemType type = ItemType::Weapon;
    WeaponType weaponType = WeaponType::None;
    // Which pair of defensive stats an apparel item has: 0, 1 or 2.
    int32_t variance = 0;
    // Model number within its kind.
    int32_t num = 0;
    bool restrictForSimulation = false;
    int32_t abilityUnlockTier = 5;
    // The weapon type whose wearer gets this item's weapon-based modifiers.
    WeaponType modifiersTargetWeaponType = WeaponType::None;
    // The weapon-based modifiers apply with any weapon.
    bool wildCardModifierTarget = false;
    std::vector<ItemModifierData> modifiers;

    // Weapon numbers
    // Seconds between attacks.
    float cd = 0.0f;
    float bulletSpeed = 0.0f;
    float spread = 0.0f;
    float reloadDuration = 0.0f;
    float startingCd = 0.0f;
    float secondaryDamageMultiplier = 0.0f;
    // Missile damage radius.
    float radius = 0.0f;
    float splash = 0.0f;
    float range = 0.0f;
    float sequentialShotsDelay = 0.2f;
    float missileStatusEffectRadius = 0.0f;
    float headshotChance = 0.0f;
    float headshotDamageMultiplier = 0.0f;
    float additionalDropMultiplier = 0.0f;
    // -1: no magazine.
    int32_t ammunition = -1;
    int32_t sequentialShotsCount = 0;
    int32_t projectilesPerShot = 0;
    int32_t barrelsCount = 0;
    // Every pellet up to this count of one shot damages a target: three, as the weapons were tuned.
    int32_t maxProjectilesCountToDamageSingleTargetInASingleShot = 3;

    // Behaviour
    bool melee = false;
    bool sprey = false;
    bool throwable = false;
    bool useIK = false;
    bool useGroupedTarget = false;
    bool shootingRateHasSpin = false;
    bool overheat = false;
    bool laser = false;
    bool missile = false;
    bool projectileCheckColOnMove = false;
    bool hasImpactPenetration = false;
    bool knockOutOnKill = false;
    float laserThickness = 0.2f;
    float impactPushForce = 0.0f;
    float stunPushForce = 10.0f;
    float randomSpreadOffset = 0.0f;
    float randomStartOffset = 0.0f;
    float randomTargetOffsetBySequence = 0.0f;
    float standByTime = 0.0f;
    float shootBulletDelay = 0.0f;
    float detonationDelay = 0.0f;
    float gravity = 0.0f;
    int32_t shotsLimitToTriggerEffect = 12;
    SpawnMode shootingType = SpawnMode::Random;
    SpawnMode spawnMode = SpawnMode::Random;
    DualShootingType dualShootingType = DualShootingType::None;
    WeaponSpecialConditionType weaponSpecialCondition = WeaponSpecialConditionType::None;
    TrajectoryType trajectoryType = TrajectoryType::Forward;
    DamageZoneStaticData damageZoneStaticData;
    std::vector<ItemCurveKey> bulletSpeedCurve;
    std::vector<ItemCurveKey> bulletSpeedCurveByRange;

    std::string_view Key() const override { return key; }

    // `key`, `type` and, for weapons, `weaponType` and `cd` are required; the rest take the defaults
    // above.
    static ItemStaticData Read(const Engine::AssetNode& node);
};

}  // namespace Orvane::Features::Items
