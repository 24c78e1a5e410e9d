#pragma once

#include "Game/Keys/KeyTable.h"

namespace Orvane::Game::Keys {

// clang-format off
#define ORVANE_FRESH_BUSINESS_KEYS(X) \
    X(WOODMILL, "Woodmill") \
    X(APPLES, "Apples") \
    X(GARAGE, "Garage") \
    X(TOOLS, "Tools") \
    X(PLANT, "Plant") \
    X(CHEMICALS, "Chemicals") \
    X(MEDS, "Meds") \
    X(WINDMILL, "Windmill") \
    X(PIZZA, "Pizza") \
    X(BAKERY, "Bakery") \
    X(SUBURB_WOODMILL, "Suburb_Woodmill") \
    X(SUBURB_APPLE_JUICE, "Suburb_Apple_Juice") \
    X(SUBURB_JUNKYARD, "Suburb_Junkyard") \
    X(SUBURB_BRICK_FACTORY, "Suburb_Brick_Factory") \
    X(SUBURB_CONCRETE_FACTORY, "Suburb_Concrete_Factory") \
    X(SUBURB_POWDER_LAB, "Suburb_Powder_Lab") \
    X(SUBURB_CLOTHES_SHOP, "Suburb_Clothes_Shop") \
    X(SUBURB_GRAIN_FARM, "Suburb_Grain_Farm") \
    X(SUBURB_FUEL_FACTORY, "Suburb_Fuel_Factory") \
    X(SUBURB_JEWELRY, "Suburb_Jewelry")
// clang-format on

ORVANE_KEY_CLASS(FreshBusinessKeys, ORVANE_FRESH_BUSINESS_KEYS)
#undef ORVANE_FRESH_BUSINESS_KEYS

}  // namespace Orvane::Game::Keys

namespace Orvane::Features::Keys {
using Game::Keys::FreshBusinessKeys;
}  // namespace Orvane::Features::Keys
