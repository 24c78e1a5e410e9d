#include "Features/Enemies/EnemyArchetype.h"

#include "Core/Stats/StatModType.h"
#include "Core/Stats/StatType.h"
#include "Engine/Assets/AssetJson.h"

namespace Orvane::Features::Enemies {

namespace {

using Items::WeaponType;

constexpr Engine::EnumName<WeaponType> WeaponTypes[] = {
    {"None", WeaponType::None},
    {"Fist", WeaponType::Fist},
    {"Knuckles", WeaponType::Knuckles},
    {"Bat", WeaponType::Bat},
    {"Pistol", WeaponType::Pistol},
    {"Grenade", WeaponType::Grenade},
    {"Uzi", WeaponType::Uzi},
    {"SniperRifle", WeaponType::SniperRifle},
    {"Shotgun", WeaponType::Shotgun},
    {"RocketLauncher", WeaponType::RocketLauncher},
    {"Flamethrower", WeaponType::Flamethrower},
    {"LaserGun", WeaponType::LaserGun},
    {"Minigun", WeaponType::Minigun},
    {"DualRevolver", WeaponType::DualRevolver},
    {"AutoGrenadeLauncher", WeaponType::AutoGrenadeLauncher},
    {"GravityGun", WeaponType::GravityGun},
    {"ScrapSword", WeaponType::ScrapSword},
    {"SuperSniper", WeaponType::SuperSniper},
};

#define ORVANE_STAT_TYPE_NAME(name, number) {#name, Core::StatType::name},
constexpr Engine::EnumName<Core::StatType> StatTypes[] = {ORVANE_STAT_TYPES(ORVANE_STAT_TYPE_NAME)};
#undef ORVANE_STAT_TYPE_NAME

constexpr Engine::EnumName<Core::StatModType> StatModTypes[] = {
    {"Base", Core::StatModType::Base},
    {"Flat", Core::StatModType::Flat},
    {"PercentAdd", Core::StatModType::PercentAdd},
    {"PercentMult", Core::StatModType::PercentMult},
};

Items::ItemModifierData ReadModifier(const Engine::AssetNode& node) {
    Items::ItemModifierData modifier;
    modifier.requiredAbilityTier = node.OptionalInt32("requiredAbilityTier").value_or(0);
    modifier.statType = node.Enum("statType", StatTypes);
    modifier.statModType = node.OptionalEnum("statModType", StatModTypes).value_or(Core::StatModType::Flat);
    modifier.amount = node.Double("amount");
    return modifier;
}

Items::ItemStaticData ReadWeapon(const Engine::AssetNode& node) {
    Items::ItemStaticData weapon;
    weapon.key = node.String("key");
    weapon.weaponType = node.OptionalEnum("weaponType", WeaponTypes).value_or(WeaponType::None);
    weapon.cd = node.OptionalFloat("cd").value_or(0.0f);
    weapon.bulletSpeed = node.OptionalFloat("bulletSpeed").value_or(0.0f);
    weapon.spread = node.OptionalFloat("spread").value_or(0.0f);
    weapon.reloadDuration = node.OptionalFloat("reloadDuration").value_or(0.0f);
    weapon.radius = node.OptionalFloat("radius").value_or(0.0f);
    weapon.splash = node.OptionalFloat("splash").value_or(0.0f);
    weapon.ammunition = node.OptionalInt32("ammunition").value_or(-1);
    weapon.sequentialShotsCount = node.OptionalInt32("sequentialShotsCount").value_or(0);
    weapon.projectilesPerShot = node.OptionalInt32("projectilesPerShot").value_or(0);
    weapon.barrelsCount = node.OptionalInt32("barrelsCount").value_or(0);
    weapon.modifiers = node.OptionalList("modifiers", &ReadModifier);
    return weapon;
}

}  // namespace

EnemyArchetype EnemyArchetype::Read(const Engine::AssetNode& node) {
    EnemyArchetype archetype;
    archetype.brain = node.OptionalString("brain").value_or("");
    archetype.ms = node.OptionalDouble("ms").value_or(0.0);
    if (const auto weapon = node.OptionalField("weapon"); weapon.has_value() && !weapon->IsNull())
        archetype.weapon = ReadWeapon(*weapon);
    return archetype;
}

}  // namespace Orvane::Features::Enemies
