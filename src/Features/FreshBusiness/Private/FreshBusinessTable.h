/*
 * Fixed data for the production businesses, one row each, forming a chain: a row is unlocked with
 * the output of the row before. Apples, for example, costs 1800 Wood, and Wood is what Woodmill
 * makes. Row order therefore carries meaning, and moving a row breaks the link on both sides of
 * it.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Orvane::Features::FreshBusiness {

// One production business as the designers set it; its position from 1 is its district and coefficient.
struct FreshBusinessRow {
    // The text fields are views of string literals, which live as long as the program.
    std::string_view key;
    std::string_view locKey;
    std::string_view outRes;
    // Not derivable from the output: Saw, for one, uses the icon "Chainsaw".
    std::string_view iconKey;
    // Rises row by row to 800 at Bakery and stays there.
    int32_t powerRequired;
    // Up to Suburb_Apple_Juice it equals the previous row's upgradeTotal; from Suburb_Junkyard on
    // it is lower, 21000 against 22000.
    double unlockValue;
    // The output of the business before, or "Money" for the first.
    std::string_view unlockCurrency;
    // What all the levels of a line paid in this business's output cost together.
    double upgradeTotal;
};

// The size is part of the type: an extra row does not compile, but a missing one leaves an empty
// row at the end.
inline constexpr std::array<FreshBusinessRow, 20> FreshBusinessTable{{
    {"Woodmill", "WOODMILL", "Wood", "Wood", 15, 500, "Money", 1800},
    {"Apples", "APPLES", "Apples", "Apple_Icon", 45, 1800, "Wood", 3600},
    {"Garage", "GARAGE", "Metals", "Metal", 80, 3600, "Apples", 5400},
    {"Tools", "TOOLS", "Saw", "Chainsaw", 120, 5400, "Metals", 7200},
    {"Plant", "PLANT", "Ingots", "Ingot", 160, 7200, "Saw", 9000},
    {"Chemicals", "CHEMICALS", "Chemicals", "Chemical", 210, 9000, "Ingots", 10800},
    {"Meds", "MEDS", "Pills", "Pill", 350, 10800, "Chemicals", 12600},
    {"Windmill", "WINDMILL", "Flour", "Flour", 500, 12600, "Pills", 14400},
    {"Pizza", "PIZZA", "Pizzas", "Pizza", 650, 14400, "Flour", 16200},
    {"Bakery", "BAKERY", "Pies", "Pie", 800, 16200, "Pizzas", 18000},
    {"Suburb_Woodmill", "SUBURB_WOODMILL", "Logs", "Logs", 800, 18000, "Pies", 20000},
    {"Suburb_Apple_Juice", "SUBURB_APPLE_JUICE", "AppleJuice", "AppleJuice", 800, 20000, "Logs", 22000},
    {"Suburb_Junkyard", "SUBURB_JUNKYARD", "TechSprings", "Springs", 800, 21000, "AppleJuice", 24000},
    {"Suburb_Brick_Factory", "SUBURB_BRICK_FACTORY", "Bricks", "Bricks", 800, 22000, "TechSprings", 24000},
    {"Suburb_Concrete_Factory", "SUBURB_CONCRETE_FACTORY", "Concrete", "Concrete", 800, 22000, "Bricks",
     24000},
    {"Suburb_Powder_Lab", "SUBURB_POWDER_LAB", "Powder", "Powder", 800, 22000, "Concrete", 24000},
    {"Suburb_Clothes_Shop", "SUBURB_CLOTHES_SHOP", "Clothes", "Clothes", 800, 22000, "Powder", 24000},
    {"Suburb_Grain_Farm", "SUBURB_GRAIN_FARM", "SuperFlour", "SuperFlour", 800, 22500, "Clothes", 24000},
    {"Suburb_Fuel_Factory", "SUBURB_FUEL_FACTORY", "Fuel", "Fuel", 800, 22500, "SuperFlour", 24000},
    {"Suburb_Jewelry", "SUBURB_JEWELRY", "Jewelry", "Jewelry", 800, 23000, "Fuel", 24000},
}};

}  // namespace Orvane::Features::FreshBusiness
