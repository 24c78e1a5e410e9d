/*
 * Holds the house's price, experience and chance tables and answers lookups in them. Levels
 * outside a price or experience table get a huge number instead of an error, which blocks progress
 * there, while chance lookups are clamped to the nearest row.
 */
#include "Features/House/HouseBalance.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

#include "Features/GameResources/RentCost.h"

namespace Orvane::Features::House {

namespace {

using Inventory::Rarity;

// Indexed by the current house level, so level 2 pays in Apples.
constexpr std::string_view LevelUpResources[] = {"Wood",  "Wood",      "Apples", "Metals", "Saw",
                                                 "Ingots", "Chemicals", "Pills",  "Flour",  "Pizzas"};

// Entry 0 belongs to roll level 1: 25 experience leads to level 2, then 75 more to level 3.
constexpr int32_t RequiredExp[] = {25, 75, 200, 300, 500, 700, 1000, 1500, 2000, 2500};

// The last row adds up to 99.99, so a roll must use the row's own sum and not 100.
constexpr std::array<std::array<float, 3>, 10> Chances = {{{100.0f, 0.0f, 0.0f},
                                                           {90.0f, 10.0f, 0.0f},
                                                           {80.0f, 20.0f, 0.0f},
                                                           {75.0f, 25.0f, 0.0f},
                                                           {65.0f, 30.0f, 5.0f},
                                                           {55.0f, 38.0f, 7.0f},
                                                           {50.0f, 40.0f, 10.0f},
                                                           {40.0f, 45.0f, 15.0f},
                                                           {35.0f, 45.0f, 20.0f},
                                                           {33.33f, 33.33f, 33.33f}}};

}  // namespace

HouseBalance::HouseBalance() {
    probabilities.reserve(Chances.size());
    for (const auto& row : Chances)
        probabilities.push_back({{Rarity::Common, row[0]}, {Rarity::Uncommon, row[1]}, {Rarity::Rare, row[2]}});
}

std::unique_ptr<GameResources::CostList> HouseBalance::GetRenovationCost() {
    return GameResources::RentCost("Money", 500.0);
}

std::unique_ptr<GameResources::CostList> HouseBalance::GetLevelUpCost(int32_t level) {
    // The last priced step is from level 9: 1800 x 9 = 16200 Pizzas.
    if (level < 0 || level >= static_cast<int32_t>(std::size(LevelUpResources)))
        return GameResources::RentCost("Money", std::numeric_limits<int32_t>::max());
    return GameResources::RentCost(LevelUpResources[level], 1800.0 * level);
}

std::unique_ptr<GameResources::CostList> HouseBalance::GetRollCost(int32_t num) {
    // One token a roll, with no discount for many at once.
    return GameResources::RentCost("CompanionToken", static_cast<double>(num));
}

int32_t HouseBalance::GetRequiredExp(int32_t level) {
    if (level < 1 || level > static_cast<int32_t>(std::size(RequiredExp)))
        return std::numeric_limits<int32_t>::max();
    return RequiredExp[level - 1];
}

const std::vector<UI::ProbabilityData>& HouseBalance::RowOf(int32_t houseLevel) const {
    // The clamp maps level 0 to the first row and level 12 to the tenth, so the index stays inside
    // the table.
    const int32_t last = static_cast<int32_t>(probabilities.size());
    return probabilities[static_cast<std::size_t>(std::clamp(houseLevel, 1, last) - 1)];
}

}  // namespace Orvane::Features::House
