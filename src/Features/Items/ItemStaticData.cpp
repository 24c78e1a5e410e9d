/*
 * Turns designer asset nodes into item data. Both Read functions start from a default-built struct
 * and overwrite fields from the node, so an optional name that is absent leaves the default from
 * the header in place. ItemStaticData::Read takes the item type first, because the type decides
 * whether weaponType and cd are required. The small Read overloads below do the optional fields,
 * picked by field type, and the modifier list is read through ItemModifierData::Read.
 */
#include "Features/Items/ItemStaticData.h"

#include <string>

#include "Core/Stats/StatAssets.h"
#include "Core/Stats/StatExtensions.h"

namespace Orvane::Features::Items {

namespace {

// Both numbers of a key are required once the key is there. Keys stay in asset order: nothing here
// sorts them, so the asset has to list them by rising time.
std::vector<ItemCurveKey> ReadCurve(const Engine::AssetNode& node, std::string_view name) {
    return node.OptionalList(name, [](const Engine::AssetNode& key) {
        return ItemCurveKey{key.Float("time"), key.Float("value")};
    });
}

// These overloads pass the current value of `into` as the fallback, so the field must already hold
// its default. ItemStaticData::Read has to call them as Items::Read, since inside a member
// function the plain name finds the class's own Read.
void Read(const Engine::AssetNode& node, std::string_view name, float& into) {
    into = node.OptionalFloat(name).value_or(into);
}
void Read(const Engine::AssetNode& node, std::string_view name, int32_t& into) {
    into = node.OptionalInt32(name).value_or(into);
}
void Read(const Engine::AssetNode& node, std::string_view name, bool& into) {
    into = node.OptionalBool(name).value_or(into);
}
void Read(const Engine::AssetNode& node, std::string_view name, std::string& into) {
    into = node.OptionalString(name).value_or(into);
}
// The name table is taken by reference to an array, which lets N be deduced; a pointer to the
// table would not match.
template <class E, std::size_t N>
void Read(const Engine::AssetNode& node, std::string_view name, E& into,
          const Engine::EnumName<E> (&names)[N]) {
    into = node.OptionalEnum(name, names).value_or(into);
}

}  // namespace

// Without a requiredAbilityTier the threshold is 0, so the amount counts from tier 0 on. With a
// threshold of 3 and an amount of 10, GetValue gives 0 at tier 2 and 10 at tier 3.
ItemModifierData ItemModifierData::Read(const Engine::AssetNode& node) {
    ItemModifierData data;
    data.requiredAbilityTier = node.OptionalInt32("requiredAbilityTier").value_or(0);
    data.statType = Core::ReadStatType(node.Field("statType"));
    data.statModType =
        node.OptionalEnum("statModType", Core::StatModTypeNames).value_or(Core::StatModType::Flat);
    data.amount = node.Double("amount");
    return data;
}

ItemStaticData ItemStaticData::Read(const Engine::AssetNode& node) {
    ItemStaticData d;
    d.key = node.String("key");
    d.type = node.Enum("type", ItemTypeNames);
    // A weapon must name its weapon type; for other items the name is optional and
    // WeaponType::None stays when it is absent.
    if (d.type == ItemType::Weapon)
        d.weaponType = node.Enum("weaponType", WeaponTypeNames);
    else
        Items::Read(node, "weaponType", d.weaponType, WeaponTypeNames);

    // The first pair fixes the element type of the whole list, so every entry must point to a
    // field of that same type. A new string field goes here, a number or flag into the matching
    // list further down.
    for (auto [name, field] : {std::pair{"icon", &d.icon},
                               {"viewKey", &d.viewKey},
                               {"offhandViewKey", &d.offhandViewKey},
                               {"visualName", &d.visualName},
                               {"shotSoundKey", &d.shotSoundKey},
                               {"shellKey", &d.shellKey},
                               {"muzzleKey", &d.muzzleKey},
                               {"impactKey", &d.impactKey},
                               {"shotCameraShakeKey", &d.shotCameraShakeKey},
                               {"bulletKey", &d.bulletKey}})
        Items::Read(node, name, *field);
    Items::Read(node, "weaponAnimation", d.weaponAnimation, WeaponAnimationTypeNames);
    // The offset may be left out as a whole, but once present it needs both x and y.
    if (const auto offset = node.OptionalField("offset")) {
        d.offsetX = offset->Float("x");
        d.offsetY = offset->Float("y");
    }
    Items::Read(node, "weaponId", d.weaponId);
    if (const auto apparels = node.OptionalField("apparels"))
        for (const auto& [view, root] : apparels->Members())
            d.apparels[view] = root.AsEnum(ApparelRootTypeNames);
    if (const auto perks = node.OptionalField("rarityPerks"))
        for (const auto& [rarity, text] : perks->Members()) {
            // A value-initialised rarity cannot be told from a real match, so `known` records
            // whether a name was found. A key that matches no entry is reported on its own node,
            // which points the message at the faulty perk.
            Inventory::Rarity value{};
            bool known = false;
            for (const auto& entry : Inventory::RarityNames)
                if (entry.name == rarity) {
                    value = entry.value;
                    known = true;
                }
            if (!known)
                text.Fail("is under no rarity name");
            d.rarityPerks[value] = text.AsString();
        }

    Items::Read(node, "variance", d.variance);
    // The default is 0, so a negative value can only have come from the node, and the field is
    // there for Field to fetch.
    if (d.variance < 0)
        node.Field("variance").Fail("must not be negative");
    Items::Read(node, "num", d.num);
    Items::Read(node, "restrictForSimulation", d.restrictForSimulation);
    Items::Read(node, "abilityUnlockTier", d.abilityUnlockTier);
    Items::Read(node, "modifiersTargetWeaponType", d.modifiersTargetWeaponType, WeaponTypeNames);
    Items::Read(node, "wildCardModifierTarget", d.wildCardModifierTarget);
    d.modifiers = node.OptionalList("modifiers", &ItemModifierData::Read);

    // Other item types do not have cd read at all: it stays 0 for them even if the asset gives
    // one.
    if (d.type == ItemType::Weapon)
        d.cd = node.Float("cd");
    for (auto [name, field] : {std::pair{"bulletSpeed", &d.bulletSpeed},
                               {"spread", &d.spread},
                               {"reloadDuration", &d.reloadDuration},
                               {"startingCd", &d.startingCd},
                               {"secondaryDamageMultiplier", &d.secondaryDamageMultiplier},
                               {"radius", &d.radius},
                               {"splash", &d.splash},
                               {"range", &d.range},
                               {"sequentialShotsDelay", &d.sequentialShotsDelay},
                               {"missileStatusEffectRadius", &d.missileStatusEffectRadius},
                               {"headshotChance", &d.headshotChance},
                               {"headshotDamageMultiplier", &d.headshotDamageMultiplier},
                               {"additionalDropMultiplier", &d.additionalDropMultiplier},
                               {"laserThickness", &d.laserThickness},
                               {"impactPushForce", &d.impactPushForce},
                               {"stunPushForce", &d.stunPushForce},
                               {"randomSpreadOffset", &d.randomSpreadOffset},
                               {"randomStartOffset", &d.randomStartOffset},
                               {"randomTargetOffsetBySequence", &d.randomTargetOffsetBySequence},
                               {"standByTime", &d.standByTime},
                               {"shootBulletDelay", &d.shootBulletDelay},
                               {"detonationDelay", &d.detonationDelay},
                               {"gravity", &d.gravity}})
        Items::Read(node, name, *field);
    // Defaults matter here: without an ammunition entry the field keeps -1, which means no
    // magazine, whereas 0 would be a different setting.
    for (auto [name, field] : {std::pair{"ammunition", &d.ammunition},
                               {"sequentialShotsCount", &d.sequentialShotsCount},
                               {"projectilesPerShot", &d.projectilesPerShot},
                               {"barrelsCount", &d.barrelsCount},
                               {"maxProjectilesCountToDamageSingleTargetInASingleShot",
                                &d.maxProjectilesCountToDamageSingleTargetInASingleShot},
                               {"shotsLimitToTriggerEffect", &d.shotsLimitToTriggerEffect}})
        Items::Read(node, name, *field);
    for (auto [name, field] : {std::pair{"melee", &d.melee},
                               {"sprey", &d.sprey},
                               {"throwable", &d.throwable},
                               {"useIK", &d.useIK},
                               {"useGroupedTarget", &d.useGroupedTarget},
                               {"shootingRateHasSpin", &d.shootingRateHasSpin},
                               {"overheat", &d.overheat},
                               {"laser", &d.laser},
                               {"missile", &d.missile},
                               {"projectileCheckColOnMove", &d.projectileCheckColOnMove},
                               {"hasImpactPenetration", &d.hasImpactPenetration},
                               {"knockOutOnKill", &d.knockOutOnKill}})
        Items::Read(node, name, *field);
    // shootingType and spawnMode are separate fields that share one enum and so one name table.
    Items::Read(node, "shootingType", d.shootingType, SpawnModeNames);
    Items::Read(node, "spawnMode", d.spawnMode, SpawnModeNames);
    Items::Read(node, "dualShootingType", d.dualShootingType, DualShootingTypeNames);
    Items::Read(node, "weaponSpecialCondition", d.weaponSpecialCondition, WeaponSpecialConditionTypeNames);
    Items::Read(node, "trajectoryType", d.trajectoryType, TrajectoryTypeNames);
    // A zone that is present must have a key, while its damagePercent falls back to 0. Without a
    // zone both members keep their defaults.
    if (const auto zone = node.OptionalField("damageZoneStaticData")) {
        d.damageZoneStaticData.key = zone->String("key");
        d.damageZoneStaticData.damagePercent = zone->OptionalFloat("damagePercent").value_or(0.0f);
    }
    d.bulletSpeedCurve = ReadCurve(node, "bulletSpeedCurve");
    d.bulletSpeedCurveByRange = ReadCurve(node, "bulletSpeedCurveByRange");
    return d;
}

}  // namespace Orvane::Features::Items
