#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "Engine/Assets/AssetJson.h"
#include "Game/Rarity.h"

namespace Orvane::Game {

// The numbers are fixed: save files and designer tables use them.

enum class ItemType : int32_t { Weapon = 0, Helmet = 1, Body = 2, Gloves = 3, Boots = 4, Armor = 5 };

enum class WeaponType : int32_t {
    None = 0,
    Fist = 1,
    Knuckles = 2,
    Bat = 3,
    Pistol = 4,
    Grenade = 5,
    Uzi = 6,
    SniperRifle = 7,
    Shotgun = 8,
    RocketLauncher = 9,
    Flamethrower = 10,
    LaserGun = 11,
    Minigun = 12,
    DualRevolver = 13,
    AutoGrenadeLauncher = 14,
    GravityGun = 15,
    ScrapSword = 16,
    SuperSniper = 17,
};

enum class TrajectoryType : int32_t { Forward = 0, Throw = 1, ThrowBouncy = 2 };
enum class SpawnMode : int32_t { Random = 0, Sequential = 1 };
enum class DualShootingType : int32_t { None = 0, Synchronous = 1, Sequential = 2 };
enum class WeaponSpecialConditionType : int32_t { None = 0, StandByTime = 1 };
enum class WeaponAnimationType : int32_t {
    Unarmed = 0,
    MeleeTwoHanded = 50,
    MeleeOneHanded = 51,
    Throwable = 52,
    DoubleHandgun = 53,
    Rifle = 101,
};
enum class ApparelRootType : int32_t { RightHand = 0, LeftHand = 1, Hat = 2 };

inline constexpr Engine::EnumName<ItemType> ItemTypeNames[] = {
    {"Weapon", ItemType::Weapon}, {"Helmet", ItemType::Helmet}, {"Body", ItemType::Body},
    {"Gloves", ItemType::Gloves}, {"Boots", ItemType::Boots},   {"Armor", ItemType::Armor},
};

inline constexpr Engine::EnumName<WeaponType> WeaponTypeNames[] = {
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

inline constexpr Engine::EnumName<TrajectoryType> TrajectoryTypeNames[] = {
    {"Forward", TrajectoryType::Forward},
    {"Throw", TrajectoryType::Throw},
    {"ThrowBouncy", TrajectoryType::ThrowBouncy},
};
inline constexpr Engine::EnumName<SpawnMode> SpawnModeNames[] = {
    {"Random", SpawnMode::Random},
    {"Sequential", SpawnMode::Sequential},
};
inline constexpr Engine::EnumName<DualShootingType> DualShootingTypeNames[] = {
    {"None", DualShootingType::None},
    {"Synchronous", DualShootingType::Synchronous},
    {"Sequential", DualShootingType::Sequential},
};
inline constexpr Engine::EnumName<WeaponSpecialConditionType> WeaponSpecialConditionTypeNames[] = {
    {"None", WeaponSpecialConditionType::None},
    {"StandByTime", WeaponSpecialConditionType::StandByTime},
};
inline constexpr Engine::EnumName<WeaponAnimationType> WeaponAnimationTypeNames[] = {
    {"Unarmed", WeaponAnimationType::Unarmed},
    {"MeleeTwoHanded", WeaponAnimationType::MeleeTwoHanded},
    {"MeleeOneHanded", WeaponAnimationType::MeleeOneHanded},
    {"Throwable", WeaponAnimationType::Throwable},
    {"DoubleHandgun", WeaponAnimationType::DoubleHandgun},
    {"Rifle", WeaponAnimationType::Rifle},
};
inline constexpr Engine::EnumName<ApparelRootType> ApparelRootTypeNames[] = {
    {"RightHand", ApparelRootType::RightHand},
    {"LeftHand", ApparelRootType::LeftHand},
    {"Hat", ApparelRootType::Hat},
};

// One past the last rarity: the clamp bound of the tier-to-rarity mapping.
inline constexpr int32_t MaxRarity = 15;

// Rarities are derived from tiers: tier t shows as rarity t - 1, within 0..MaxRarity.
inline Rarity GetRarityFromTier(int32_t tier) {
    return static_cast<Rarity>(std::clamp(tier, 0, MaxRarity));
}

// The enumeration name, used as a modifier tag.
std::string_view WeaponTypeToTag(WeaponType type);
// The weapon's short label on stat rows ("KK", "PST" ...); empty for the kinds that have none.
std::string_view GetWeaponShortName(WeaponType type);
// The designer name of an item type ("Weapon"); empty for a number outside the types.
std::string_view GetItemTypeName(ItemType type);

}  // namespace Orvane::Game

// Named as Items::... by the items and every feature that equips, shoots or shows them.
namespace Orvane::Features::Items {
using Game::ApparelRootType;
using Game::ApparelRootTypeNames;
using Game::DualShootingType;
using Game::DualShootingTypeNames;
using Game::GetItemTypeName;
using Game::GetRarityFromTier;
using Game::GetWeaponShortName;
using Game::ItemType;
using Game::ItemTypeNames;
using Game::MaxRarity;
using Game::SpawnMode;
using Game::SpawnModeNames;
using Game::TrajectoryType;
using Game::TrajectoryTypeNames;
using Game::WeaponAnimationType;
using Game::WeaponAnimationTypeNames;
using Game::WeaponSpecialConditionType;
using Game::WeaponSpecialConditionTypeNames;
using Game::WeaponType;
using Game::WeaponTypeNames;
using Game::WeaponTypeToTag;
}  // namespace Orvane::Features::Items
