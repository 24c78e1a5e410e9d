/*
 * Turns a stat and a level into the gym's numbers: what the level adds and what the next one
 * costs. Prices follow a geometric series: CurveOf picks the first price, the total and the length
 * for a stat, findQ gives the ratio from them, and GetPrice raises that ratio to the level. Values
 * come from the tables for damage, health and regeneration and from formulas for the other lines.
 * Validate checks the table sizes up front, while GetValue still checks each table lookup.
 */
#include "Features/Training/TrainingBalance.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "Core/Context/GameContext.h"
#include "Features/GameResources/RentCost.h"
#include "Features/Simulation/SimulationCache.h"

namespace Orvane::Features::Training {

namespace {

using Core::StatType;

// Level 0, with nothing bought, has its own entry, so 500 levels need 501 values.
constexpr int32_t TableLevels = 501;

// The input of one price series: `a1` is the price at level 0 and `n` the number of levels. With
// `timeline` set, `sum` is ignored and GetPrice works the total out itself.
struct Curve {
    bool timeline;  // the total is a twelfth of the money earned by district 10
    double sum;
    double a1;
    int32_t n;
};

// Returns false and leaves `curve` unset for a stat without a line, so the caller must not read it
// then. Each `n` equals the maxLevel that TrainingRepository gives the same line; if only one
// changes, the total is spread over a different number of levels than can be bought.
bool CurveOf(StatType statType, Curve& curve) {
    switch (statType) {
        case StatType::Damage:
            curve = {true, 0, 15, 500};
            return true;
        case StatType::Health:
            curve = {true, 0, 10, 500};
            return true;
        case StatType::Regen:
            curve = {true, 0, 24, 500};
            return true;
        case StatType::CritChance:
        case StatType::CritMult:
            curve = {false, 2'000'000, 2'500, 50};
            return true;
        case StatType::Speed:
            curve = {false, 250'000, 5, 100};
            return true;
        default:
            return false;
    }
}

// The range is checked before the cast to size_t, which would turn a negative level into a huge
// index.
double TableValue(const std::vector<double>& table, const char* name, int32_t level) {
    if (level < 0 || level >= static_cast<int32_t>(table.size()))
        throw std::out_of_range(std::string("The gym's ") + name + " table has no level " +
                                std::to_string(level));
    return table[static_cast<size_t>(level)];
}

}  // namespace

double TrainingBalance::GetPrice(Core::GameContext& ctx, StatType statType, int32_t level) const {
    Curve curve;
    if (!CurveOf(statType, curve))
        return 0.0;
    double sum = curve.sum;
    if (curve.timeline) {
        const auto* cache = ctx.Find<Simulation::SimulationCache>();
        // With 1,200,000 earned by district 10 the series totals 100,000. Without a cache the
        // total is 0, which leads to the flat price below.
        sum = (cache != nullptr ? cache->GetTotals(10).TotalMoney : 0.0) / 12;
    }
    double q = findQ.Solve(sum, curve.a1, curve.n);
    // Before the timeline is read (or with too little money in it) no series of positive prices exists:
    // the line then costs its first price at every level rather than a negative or undefined amount.
    if (!(q > 0.0) || !std::isfinite(q))
        q = 1.0;
    // Level 0 costs exactly `a1`, since any ratio to the power 0 is 1: the first damage level
    // costs 15. With the ratio at 1, later levels cost 15 too.
    return curve.a1 * std::pow(q, level);
}

std::unique_ptr<GameResources::CostList> TrainingBalance::GetDefaultCost(Core::GameContext& ctx,
                                                                         StatType statType,
                                                                         int32_t level) const {
    return GameResources::RentCost("Money", GetPrice(ctx, statType, level));
}

std::unique_ptr<GameResources::CostList> TrainingBalance::GetCost(Core::GameContext& ctx, StatType statType,
                                                                  int32_t level) const {
    return GetDefaultCost(ctx, statType, level);
}

double TrainingBalance::GetValue(StatType statType, int32_t level) const {
    switch (statType) {
        case StatType::Damage:
            return TableValue(damageValues, "damage", level);
        case StatType::Health:
            return TableValue(healthValues, "health", level);
        case StatType::Regen:
            return TableValue(regenValues, "regeneration", level);
        case StatType::CritChance:
        case StatType::CritMult:
            // Level 1 starts at 5 and each further level adds 0.5, so level 50 gives 29.5. Level 0
            // needs its own case, as the formula alone would give 4.5 there.
            return level <= 0 ? 0.0 : 5.0f + 0.5f * static_cast<float>(level - 1);
        case StatType::Speed:
            // Five per level up to level 10, then one per level. Both branches meet at 50: level
            // 11 gives 51 and level 100 gives 140.
            return level <= 10 ? 5.0f * static_cast<float>(level) : 50.0f + static_cast<float>(level - 10);
        default:
            return 0.0;
    }
}

std::unique_ptr<GameResources::CostList> TrainingBalance::GetMembershipCost() {
    return GameResources::RentCost("Money", 5);
}

void TrainingBalance::Validate() const {
    const std::pair<const std::vector<double>*, const char*> tables[] = {
        {&damageValues, "damageValues"}, {&healthValues, "healthValues"}, {&regenValues, "regenValues"}};
    // Longer tables pass. The first short one throws, so tables after it are not reported.
    for (const auto& [table, name] : tables)
        if (static_cast<int32_t>(table->size()) < TableLevels)
            throw std::invalid_argument(std::string("The gym's ") + name + " needs " +
                                        std::to_string(TableLevels) + " entries, levels 0 to 500, not " +
                                        std::to_string(table->size()));
}

}  // namespace Orvane::Features::Training
