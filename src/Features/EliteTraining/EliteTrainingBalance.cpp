/*
 * Works out what an upgrade level gives and what it costs. A price starts from the currency's
 * position in the table times a factor of the stat; findQ then solves the ratio that spreads the
 * currency's total over 50 prices, and the level is the exponent of that ratio. A currency or stat
 * outside the tables throws instead of getting a default price.
 */
#include "Features/EliteTraining/EliteTrainingBalance.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include "Features/GameResources/RentCost.h"

namespace Orvane::Features::EliteTraining {

namespace {

using Core::StatType;

struct Currency {
    std::string_view key;
    double total;  // of the 50 prices of a line
};

// In the order of the production businesses: the coefficient is the position from 1.
constexpr std::array<Currency, 20> Currencies{
    {{"Wood", 15000},         {"Apples", 30000},     {"Metals", 45000},    {"Saw", 60000},
     {"Ingots", 75000},       {"Chemicals", 90000},  {"Pills", 115000},    {"Flour", 130000},
     {"Pizzas", 140000},      {"Pies", 150000},      {"Logs", 155000},     {"AppleJuice", 150000},
     {"TechSprings", 140000}, {"Bricks", 130000},    {"Concrete", 105000}, {"Powder", 100000},
     {"Clothes", 95000},      {"SuperFlour", 90000}, {"Fuel", 85000},      {"Jewelry", 80000}}};

// The first price of a line is the currency's coefficient times this.
int32_t PriceFactor(StatType statType) {
    // Damage paid in "Apples", the second currency, starts at 2 x 12 = 24. A stat added here needs
    // a case in GetValue too, or its price exists while its value throws.
    switch (statType) {
        case StatType::Damage:
            return 12;
        case StatType::Health:
            return 9;
        case StatType::Regen:
        case StatType::Defense:
            return 10;
        case StatType::AttackRate:
            return 15;
        case StatType::CritChance:
        case StatType::CritMult:
            return 13;
        case StatType::LifeStealPercent:
            return 16;
        case StatType::EvasionChance:
            return 14;
        default:
            throw std::out_of_range("statType");
    }
}

// The match is exact, including case. The index counts from 0, so callers that need the
// coefficient add 1.
std::size_t CurrencyIndex(std::string_view currency) {
    for (std::size_t i = 0; i < Currencies.size(); ++i)
        if (Currencies[i].key == currency)
            return i;
    throw std::out_of_range("currency");
}

// A float step per level, widened: 0.2 x 3 is 0.6000000238418579.
double FloatSteps(int32_t level, float step) {
    // The product is taken in float before widening. In double the example above would come out as
    // 0.6000000089406967.
    return static_cast<double>(static_cast<float>(level) * step);
}

}  // namespace

double EliteTrainingBalance::GetValue(int32_t level, StatType statType) {
    // Level 0 gives 0 for every stat sold. At level 50 Damage gives 50, AttackRate about 5,
    // CritMult about 10 and LifeStealPercent about 1.
    switch (statType) {
        case StatType::Damage:
        case StatType::Health:
        case StatType::Regen:
        case StatType::Defense:
            return level;
        case StatType::AttackRate:
        case StatType::CritChance:
        case StatType::EvasionChance:
            return FloatSteps(level, 0.1f);
        case StatType::CritMult:
            return FloatSteps(level, 0.2f);
        case StatType::LifeStealPercent:
            return FloatSteps(level, 0.02f);
        default:
            throw std::out_of_range("statType");
    }
}

std::unique_ptr<GameResources::CostList> EliteTrainingBalance::GetUnlockCost() {
    return GameResources::RentCost("Wood", 5);
}

int32_t EliteTrainingBalance::GetBusinessCoef(std::string_view currency) {
    return static_cast<int32_t>(CurrencyIndex(currency)) + 1;
}

double EliteTrainingBalance::GetPrice(std::string_view currency, StatType statType, int32_t level) const {
    const std::size_t index = CurrencyIndex(currency);
    const int32_t first = static_cast<int32_t>(index + 1) * PriceFactor(statType);
    // 50 terms whatever maxLevel says: the curve is the designers', not the line's length.
    const double q = findQ.Solve(Currencies[index].total, first, 50);
    // Level counts from 0, and q to the power 0 is 1, so level 0 costs exactly the first price.
    // For "Wood" and Damage that is 12, and q is solved so that 12 + 12q + ... + 12q^49 comes to
    // 15000. The result is not rounded here.
    return first * std::pow(q, level);
}

std::unique_ptr<GameResources::CostList> EliteTrainingBalance::GetCost(std::string_view currency,
                                                                       StatType statType,
                                                                       int32_t level) const {
    return GameResources::RentCost(currency, GetPrice(currency, statType, level));
}

}  // namespace Orvane::Features::EliteTraining
