#include "Features/ExpensiveTraining/ExpensiveTrainingBalance.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "Core/Context/GameContext.h"
#include "Features/AB/BalanceHelperService.h"
#include "Features/GameResources/RentCost.h"
#include "Features/Simulation/SimulationCache.h"

namespace Orvane::Features::ExpensiveTraining {

namespace {

using Core::StatType;

// The band factors are single-precision constants, widened.
constexpr double F12 = 1.2f;
constexpr double F14 = 1.4f;
constexpr double F17 = 1.7f;
constexpr double F005 = 0.05f;

// From A at x = 0 to B at x = 1, exponentially.
double E(double a, double b, float x) {
    return a * std::pow(b / a, static_cast<double>(x));
}

// The damage of the reference item of level k and tier k / 10.
double D(int32_t k) {
    return AB::BalanceHelperService::CalculateItemDamageByItsParams(k, k / 10);
}

// Where level `level` lies in band `band` (0 to 4): 0 at the band's first level, 1 at its last.
float BandFraction(int32_t level, int32_t band) {
    constexpr int32_t Starts[] = {1, 51, 151, 301, 501};
    constexpr int32_t Spans[] = {49, 99, 149, 199, 249};
    return static_cast<float>(level - Starts[band]) / static_cast<float>(Spans[band]);
}

// The band of `level`, or -1 past 750.
int32_t BandOf(int32_t level) {
    if (level <= 50)
        return 0;
    if (level <= 150)
        return 1;
    if (level <= 300)
        return 2;
    if (level <= 500)
        return 3;
    if (level <= 750)
        return 4;
    return -1;
}

// A damage or health band: from its lower reference (times `scale` and the band's factor) up to the next.
// The products run left to right: E x scale x factor.
double DamageBand(int32_t level, double firstReference, double scale) {
    const int32_t band = BandOf(level);
    if (band < 0)
        return 0.0;
    const float x = BandFraction(level, band);
    switch (band) {
        case 0:
            return E(firstReference, D(110), x) * scale;
        case 1:
            return E(D(110), D(120), x) * scale * F12;
        case 2:
            return E(D(120), D(130), x) * scale * F14;
        case 3:
            return E(D(130), D(140), x) * scale * F17;
        default:
            return E(D(140), D(150), x) * scale * 2;
    }
}

// A regeneration or defence band, one reference further up, times `share`; four bands.
double SupportBand(int32_t level, double share) {
    const int32_t band = BandOf(level);
    if (band < 0 || band > 3)
        return 0.0;
    const float x = BandFraction(level, band);
    switch (band) {
        case 0:
            return E(D(110), D(120), x) * share * F12;
        case 1:
            return E(D(120), D(130), x) * share * F14;
        case 2:
            return E(D(130), D(140), x) * share * F17;
        default:
            return E(D(140), D(150), x) * share * 2;
    }
}

enum class Line { DamageHealth, RegenDefense, Drop, Evasion, DoubleShot };

// One tier of a line's price curve: its `n` levels from `s` on cost (M[to] - M[from]) / divisor together.
struct PriceRow {
    Line line;
    int32_t tier;
    double a1;
    int32_t from;  // district
    int32_t to;
    double divisor;
    int32_t n;
    int32_t s;
};

constexpr std::array<PriceRow, 15> PriceRows{{
    {Line::DamageHealth, 1, 1'000'000, 10, 12, 6, 50, 0},
    {Line::DamageHealth, 2, 2'000'000, 12, 14, 12, 100, 50},
    {Line::DamageHealth, 3, 4'000'000, 14, 16, 15, 150, 150},
    {Line::DamageHealth, 4, 8'000'000, 16, 18, 18, 200, 300},
    {Line::DamageHealth, 5, 15'000'000, 18, 20, 21, 250, 500},
    {Line::RegenDefense, 2, 3'000'000, 12, 14, 12, 50, 0},
    {Line::RegenDefense, 3, 6'000'000, 14, 16, 15, 100, 50},
    {Line::RegenDefense, 4, 10'000'000, 16, 18, 18, 150, 150},
    {Line::RegenDefense, 5, 20'000'000, 18, 20, 21, 200, 300},
    {Line::Drop, 3, 8'000'000, 14, 16, 15, 50, 0},
    {Line::Drop, 4, 15'000'000, 16, 18, 18, 100, 50},
    {Line::Drop, 5, 30'000'000, 18, 20, 21, 150, 150},
    {Line::Evasion, 4, 20'000'000, 16, 18, 18, 50, 0},
    {Line::Evasion, 5, 50'000'000, 18, 20, 21, 100, 50},
    {Line::DoubleShot, 5, 100'000'000, 18, 20, 21, 50, 0},
}};

bool LineOf(StatType statType, Line& line) {
    switch (statType) {
        case StatType::Damage:
        case StatType::Health:
            line = Line::DamageHealth;
            return true;
        case StatType::Regen:
        case StatType::Defense:
            line = Line::RegenDefense;
            return true;
        case StatType::AdditionalDropMultiplier:
            line = Line::Drop;
            return true;
        case StatType::EvasionChance:
            line = Line::Evasion;
            return true;
        case StatType::DoubleShot:
            line = Line::DoubleShot;
            return true;
        default:
            return false;
    }
}

double TotalMoney(const Simulation::SimulationCache* cache, int32_t district) {
    return cache == nullptr ? 0.0 : cache->GetTotals(district).TotalMoney;
}

}  // namespace

std::unique_ptr<GameResources::CostList> ExpensiveTrainingBalance::GetTierUpCost(int32_t tier) {
    struct TierPrice {
        std::string_view key;
        double value;
    };
    constexpr TierPrice Prices[] = {
        {"Money", 50}, {"Logs", 10'000}, {"TechSprings", 12'000}, {"Concrete", 14'000}, {"Clothes", 16'000}};
    if (tier < 0 || tier >= static_cast<int32_t>(std::size(Prices)))
        throw std::out_of_range("tier");
    return GameResources::RentCost(Prices[tier].key, Prices[tier].value);
}

double ExpensiveTrainingBalance::GetTierUpUpgradeValue(StatType statType, int32_t, int32_t) {
    if (statType == StatType::AdditionalDropMultiplier)
        return 0.1;
    if (statType == StatType::EvasionChance || statType == StatType::AdditionalAttackSpeed ||
        statType == StatType::BonusSequentialShotChance)
        return 7;
    return 0.0;
}

double ExpensiveTrainingBalance::GetUpgradeValue(const TierUpgradeArgs& args) {
    const int32_t level = args.lvl;
    if (level <= 0)
        return 0.0;
    switch (args.statType) {
        case StatType::Damage:
            return DamageBand(level, 2000, 1);
        case StatType::Health:
            return DamageBand(level, 20000, 10);
        case StatType::Regen:
            return SupportBand(level, F005);
        case StatType::Defense:
            return SupportBand(level, 0.25);
        case StatType::DoubleShot:
        case StatType::EvasionChance:
            return static_cast<float>(level) * 0.1f;
        case StatType::AdditionalDropMultiplier:
            return static_cast<float>(level) * 0.01f * 0.1f;
        default:
            return 0.0;
    }
}

double ExpensiveTrainingBalance::GetUpgradePrice(Core::GameContext& ctx, const TierUpgradeArgs& args,
                                                 int32_t tier) const {
    Line line;
    if (!LineOf(args.statType, line))
        return 0.0;
    for (const PriceRow& row : PriceRows) {
        if (row.line != line || row.tier != tier)
            continue;
        const Simulation::SimulationCache* cache = ctx.Find<Simulation::SimulationCache>();
        const double sum = (TotalMoney(cache, row.to) - TotalMoney(cache, row.from)) / row.divisor;
        double q = findQ.Solve(sum, row.a1, row.n);
        // A slice of money below the first price has no series of positive prices: such a tier costs
        // its first price at every level rather than a negative or undefined amount.
        if (!(q > 0.0) || !std::isfinite(q))
            q = 1.0;
        return row.a1 * std::pow(q, args.lvl - row.s);
    }
    return 1.0;
}

std::unique_ptr<GameResources::CostList> ExpensiveTrainingBalance::GetUpgradeCosts(
    Core::GameContext& ctx, const TierUpgradeArgs& args, int32_t tier) const {
    return GameResources::RentCost("Money", GetUpgradePrice(ctx, args, tier));
}

}  // namespace Orvane::Features::ExpensiveTraining
