#pragma once

#include "Game/Keys/KeyTable.h"

namespace Orvane::Game::Keys {

// clang-format off
#define ORVANE_CURRENCY_KEYS(X) \
    X(MONEY, "Money") \
    X(HARD, "Hard") \
    X(ITEMTOKEN, "ItemToken") \
    X(COMPANIONTOKEN, "CompanionToken") \
    X(SHARPENINGSTONE, "SharpeningStone") \
    X(SPRINGS, "Springs") \
    X(HEISTTICKET, "HeistTicket") \
    X(HEISTTOKEN, "HeistToken") \
    X(LABTICKET, "LabTicket") \
    X(WOOD, "Wood") \
    X(APPLES, "Apples") \
    X(METALS, "Metals") \
    X(SAW, "Saw") \
    X(INGOTS, "Ingots") \
    X(CHEMICALS, "Chemicals") \
    X(PILLS, "Pills") \
    X(FLOUR, "Flour") \
    X(PIZZAS, "Pizzas") \
    X(PIES, "Pies") \
    X(LOGS, "Logs") \
    X(APPLEJUICE, "AppleJuice") \
    X(TECHSPRINGS, "TechSprings") \
    X(BRICKS, "Bricks") \
    X(CONCRETE, "Concrete") \
    X(POWDER, "Powder") \
    X(CLOTHES, "Clothes") \
    X(SUPERFLOUR, "SuperFlour") \
    X(FUEL, "Fuel") \
    X(JEWELRY, "Jewelry") \
    X(COMPANION1, "Companion1") \
    X(COMPANION2, "Companion2") \
    X(COMPANION3, "Companion3") \
    X(COMPANION4, "Companion4") \
    X(COMPANION5, "Companion5") \
    X(COMPANION6, "Companion6") \
    X(COMPANION7, "Companion7") \
    X(COMPANION8, "Companion8") \
    X(COMPANION9, "Companion9") \
    X(NEW_BASEBALLBAT, "New_BaseballBat") \
    X(NEW_FLAMETHROWER, "New_Flamethrower") \
    X(NEW_LASERGUN, "New_LaserGun") \
    X(NEW_RPG, "New_RPG") \
    X(NEW_SHOTGUN, "New_Shotgun") \
    X(NEW_SNIPER, "New_Sniper") \
    X(NEW_UZI, "New_Uzi") \
    X(NEW_PISTOL, "New_Pistol") \
    X(NEW_GRENADE_LAUNCHER, "New_Grenade_Launcher") \
    X(NEW_MINIGUN, "New_Minigun") \
    X(SUBURB_DUAL_REVOLVER, "Suburb_Dual_Revolver") \
    X(SUBURB_GRAVITY_GUN, "Suburb_Gravity_Gun") \
    X(SUBURB_GRENADE_LAUNCHER, "Suburb_Grenade_Launcher") \
    X(SUBURB_SCRAPSWORD, "Suburb_Scrapsword") \
    X(SUBURB_SUPERSNIPER, "Suburb_SuperSniper")
// clang-format on

ORVANE_KEY_CLASS(CurrencyKeys, ORVANE_CURRENCY_KEYS)
#undef ORVANE_CURRENCY_KEYS

}  // namespace Orvane::Game::Keys

namespace Orvane::Features::Keys {
using Game::Keys::CurrencyKeys;
}  // namespace Orvane::Features::Keys
