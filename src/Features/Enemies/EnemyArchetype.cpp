#include "Features/Enemies/EnemyArchetype.h"

#include "Engine/Assets/AssetJson.h"
#include "Game/ItemEnums.h"

namespace Orvane::Features::Enemies {

namespace {

using Items::WeaponType;

// An enemy's weapon: the item record's reader asks for what a player's item has ("type", a weapon's
// "cd"); an archetype gives only the numbers its shots use.
Items::ItemStaticData ReadWeapon(const Engine::AssetNode& node) {
    Items::ItemStaticData weapon;
    weapon.key = node.String("key");
    // The model in the enemy's hands; the weapon's own key names it unless the designers chose another.
    weapon.viewKey = node.OptionalString("view").value_or(weapon.key);
    weapon.weaponType = node.OptionalEnum("weaponType", Items::WeaponTypeNames).value_or(WeaponType::None);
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
    weapon.modifiers = node.OptionalList("modifiers", &Items::ItemModifierData::Read);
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
