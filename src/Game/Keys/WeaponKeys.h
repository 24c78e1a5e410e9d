#pragma once

#include "Game/Keys/KeyTable.h"

namespace Orvane::Game::Keys {

// clang-format off
#define ORVANE_WEAPON_KEYS(X) \
    X(NEW_LASERGUN, "New_LaserGun") \
    X(NEW_FLAMETHROWER, "New_Flamethrower") \
    X(NEW_UZI, "New_Uzi") \
    X(NEW_RPG, "New_RPG") \
    X(NEW_SHOTGUN, "New_Shotgun") \
    X(NEW_SNIPER, "New_Sniper") \
    X(NEW_GRENADE_LAUNCHER, "New_Grenade_Launcher") \
    X(NEW_PISTOL, "New_Pistol") \
    X(NEW_BASEBALLBAT, "New_BaseballBat") \
    X(NEW_KNUCKLES, "New_Knuckles") \
    X(BASEBALLBITNAILS, "BaseballBitNails") \
    X(BASEBALLBITSPIKES, "BaseballBitSpikes") \
    X(BASEBALLBAT, "BaseballBat") \
    X(KNIFE, "Knife") \
    X(BERETTA, "Beretta") \
    X(DEAGLEGOLD, "DeagleGold") \
    X(DEAGLE, "Deagle") \
    X(M416, "M416") \
    X(AK, "AK") \
    X(M16, "M16") \
    X(RPG, "RPG") \
    X(MAC10_2, "Mac10_2") \
    X(MAC10, "Mac10") \
    X(PUMP, "Pump") \
    X(SPAS, "Spas") \
    X(BODYARMOR, "BodyArmor") \
    X(BODYARMOR_2, "BodyArmor_2") \
    X(BODYARMOR_3, "BodyArmor_3") \
    X(CAP, "Cap") \
    X(GLOVES, "Gloves") \
    X(GLOVES2, "Gloves2") \
    X(GLOVES3, "Gloves3") \
    X(HAT, "Hat") \
    X(HELMET, "Helmet") \
    X(JACKET, "Jacket") \
    X(JACKET_2, "Jacket_2") \
    X(SHOES, "Shoes") \
    X(SNEAKERS, "Sneakers") \
    X(SNEAKERS_2, "Sneakers_2") \
    X(SNEAKERS_3, "Sneakers_3") \
    X(TSHIRT, "TShirt") \
    X(MAC10_GOLD, "Mac10_Gold") \
    X(AK_GOLD, "AK_gold") \
    X(M16_GOLD, "M16_gold") \
    X(ENEMY_FLAMETHROWER, "Enemy_Flamethrower") \
    X(ENEMY_GRENADE_LAUNCHER, "Enemy_Grenade_Launcher") \
    X(ENEMY_LASERGUN, "Enemy_LaserGun") \
    X(ENEMY_RPG, "Enemy_RPG") \
    X(ENEMY_SHOTGUN, "Enemy_Shotgun") \
    X(ENEMY_SNIPER, "Enemy_Sniper") \
    X(ENEMY_UZI, "Enemy_Uzi") \
    X(ENEMY_NEW_PISTOL, "Enemy_New_Pistol") \
    X(ENEMYDEAGLE, "EnemyDeagle") \
    X(ENEMYBERETTA, "EnemyBeretta") \
    X(ENEMYM16, "EnemyM16") \
    X(NEW_MINIGUN, "New_Minigun") \
    X(ENEMY_NEW_MINIGUN, "Enemy_New_Minigun") \
    X(SUBURB_DUAL_REVOLVER, "Suburb_Dual_Revolver") \
    X(SUBURB_SCRAPSWORD, "Suburb_Scrapsword") \
    X(SUBURB_GRENADE_LAUNCHER, "Suburb_Grenade_Launcher") \
    X(SUBURB_SUPERSNIPER, "Suburb_SuperSniper") \
    X(SUBURB_GRAVITY_GUN, "Suburb_Gravity_Gun") \
    X(ENEMY_SUBURB_DUAL_REVOLVER, "Enemy_Suburb_Dual_Revolver") \
    X(ENEMY_SUBURB_GRAVITY_GUN, "Enemy_Suburb_Gravity_Gun") \
    X(ENEMY_SUBURB_GRENADE_LAUNCHER, "Enemy_Suburb_Grenade_Launcher") \
    X(ENEMY_SUBURB_SCRAPSWORD, "Enemy_Suburb_Scrapsword") \
    X(ENEMY_SUBURB_SUPERSNIPER, "Enemy_Suburb_SuperSniper")
// clang-format on

ORVANE_KEY_CLASS(WeaponKeys, ORVANE_WEAPON_KEYS)
#undef ORVANE_WEAPON_KEYS

}  // namespace Orvane::Game::Keys

namespace Orvane::Features::Keys {
using Game::Keys::WeaponKeys;
}  // namespace Orvane::Features::Keys
