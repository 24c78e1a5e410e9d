/*
 * Works out what a bike upgrade costs and what it is worth at a level. GetPrice picks a curve by
 * stat type and tier, fits a geometric series to a share of the progression timeline's money, and
 * reads the price off it; GetCost wraps that price in the currency chosen by the A/B variant.
 * GetValue is separate: it uses the bike's current tier and, for the bike's own damage, boss
 * health. The money shares are cached between calls, keyed by the timeline they came from.
 */
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "Core/Context/GameContext.h"
#include "Features/AB/ABModel.h"
#include "Features/BossesMap/BossesMapProvider.h"
#include "Features/GameResources/RentCost.h"
#include "Features/Items/GeometricSeries.h"
#include "Features/Mounts/MountModel.h"
#include "Features/Simulation/SimulationData.h"

namespace Orvane::Features::Mounts {

namespace {

using Core::StatType;

// One tier's price curve: n levels from `offset` on that cost S together, the first costing a.
struct Curve {
    int32_t span;  // 1, 2 or 3: S1, S2, S3; 0: the level itself is the price
    double a;
    int32_t n;
    int32_t offset;
};

// Tier 1 of Regen and Defense uses this; GetValue gives both 0 at that tier.
constexpr Curve ByLevel{0, 0, 0, 0};

// The curves of the tiered types at tiers 1 to 3; false for a type without them.
bool TieredCurves(StatType type, const Curve*& curves) {
    // Each offset is the sum of the level counts before it: 20 levels, then 30 from level 20, then
    // 40 from level 50. GetValue's tier formulas start at the same levels, so both have to change
    // together.
    static constexpr Curve Damage[] = {{1, 300, 20, 0}, {2, 2500, 30, 20}, {3, 12000, 40, 50}};
    static constexpr Curve Health[] = {{1, 250, 20, 0}, {2, 2000, 30, 20}, {3, 10000, 40, 50}};
    static constexpr Curve Regen[] = {ByLevel, {2, 4000, 20, 0}, {3, 28000, 30, 20}};
    static constexpr Curve Speed[] = {{1, 2000, 10, 0}, {2, 10000, 10, 10}, {3, 130000, 10, 20}};
    static constexpr Curve Defense[] = {ByLevel, {2, 3000, 20, 0}, {3, 25000, 30, 20}};
    switch (type) {
        case StatType::Damage:
            curves = Damage;
            return true;
        case StatType::Health:
            curves = Health;
            return true;
        case StatType::Regen:
            curves = Regen;
            return true;
        case StatType::Speed:
            curves = Speed;
            return true;
        case StatType::Defense:
            curves = Defense;
            return true;
        default:
            return false;
    }
}

// The timeline's "Money" total at the first or last step of `district`.
double MoneyAt(const Simulation::SimulationData& timeline, int32_t district, bool last) {
    const Simulation::SimulationStepData* found = nullptr;
    // For the last step the scan runs through the whole list and keeps the latest match, so a
    // district's steps need not be adjacent.
    for (const auto& step : timeline.simulationStepsData) {
        if (step.district != district)
            continue;
        found = &step;
        if (!last)
            break;
    }
    if (found == nullptr)
        throw std::runtime_error("The progression timeline has no step of district " +
                                 std::to_string(district));
    return Simulation::TotalOf(*found, "Money");
}

// A quotient in single precision, raised in double; never below 0, so that a level below a tier's
// first one reads as that first one rather than as not-a-number.
double Power(float quotient, double exponent) {
    // A negative base with an exponent such as 1.5 would give not-a-number, hence the clamp before
    // the power.
    return std::pow(static_cast<double>(std::max(quotient, 0.0f)), exponent);
}

double BossHp(Core::GameContext* ctx, int32_t district) {
    const auto* bosses = ctx != nullptr ? ctx->Find<BossesMap::BossesMapProvider>() : nullptr;
    return bosses != nullptr ? bosses->GetByDistrict(district).hp : 0.0;
}

double Single(float value) {
    return static_cast<double>(value);
}

}  // namespace

std::string MountBalance::Currency(Core::GameContext& ctx) {
    const auto* ab = ctx.Find<AB::ABModel>();
    // Without an A/B model the variant counts as "A", which pays in "Money".
    const std::string variant = ab != nullptr ? ab->GetVariant("WithBikeBlackMarket") : "A";
    return variant == "A" || variant == "D" ? "Money" : "Springs";
}

std::unique_ptr<GameResources::CostList> MountBalance::GetRenovationCost() const {
    return GameResources::RentCost("Money", 100);
}

double MountBalance::GetPrice(const MountUpgradeModel& upgrade, int32_t tier, Core::GameContext& ctx,
                              int32_t lvl) const {
    // A negative `lvl` asks for the price at the upgrade's own level.
    const int32_t level = lvl < 0 ? upgrade.Level() : lvl;
    const StatType type = upgrade.staticData->type;
    Curve curve{};
    const Curve* curves = nullptr;
    // The next two types have a single curve for all tiers, so `tier` is neither used nor checked
    // for them.
    if (type == StatType::LifeStealPercent) {
        curve = {3, 320000, 10, 0};
    } else if (type == StatType::EvasionChance) {
        curve = {3, 350000, 10, 0};
    } else if (TieredCurves(type, curves)) {
        if (tier < 1 || tier > 3)
            throw std::out_of_range("tier");
        curve = curves[tier - 1];
    } else {
        throw std::out_of_range("statType");
    }
    // Returned before the timeline is looked up, so these prices work without one.
    if (curve.span == 0)
        return level;
    const auto* timeline = ctx.Find<Simulation::SimulationData>();
    if (timeline == nullptr)
        throw std::logic_error("The bike's prices need the progression timeline");
    // Compared by address: the spans are worked out again only when the context yields a different
    // timeline object.
    if (spansOf_ != timeline) {
        const double m3 = MoneyAt(*timeline, 3, false);
        const double m4 = MoneyAt(*timeline, 4, true);
        const double m7 = MoneyAt(*timeline, 7, true);
        const double m11 = MoneyAt(*timeline, 11, true);
        // Each stretch starts where the one before ended: from the first step of district 3 to the
        // last of 4, then to the last of 7, then to the last of 11. The divisor turns the money
        // earned over a stretch into the sum one upgrade's curve should cost.
        spans_ = {(m4 - m3) / 20, (m7 - m4) / 30, (m11 - m7) / 40};
        spansOf_ = timeline;
    }
    // Finds the ratio at which n prices starting at `a` add up to the span. Damage at tier 2
    // starts at 2500 with offset 20, so level 23 costs 2500 * q^3 and level 20 costs 2500.
    double q = findQ_.Solve(spans_[static_cast<size_t>(curve.span - 1)], curve.a, curve.n);
    // A span of money too small for a rising series leaves every level at the first price.
    if (!(q > 0.0) || !std::isfinite(q))
        q = 1.0;
    // A level still below the tier's curve (the bike rose a tier before this line caught up, or a jump
    // set it) pays the curve's first price: the curve read backwards falls towards nothing.
    return curve.a * std::pow(q, std::max(level - curve.offset, 0));
}

std::unique_ptr<GameResources::CostList> MountBalance::GetCost(const MountUpgradeModel& upgrade, int32_t tier,
                                                               Core::GameContext& ctx, int32_t lvl) const {
    const double price = GetPrice(upgrade, tier, ctx, lvl);
    if (model != nullptr) {
        model->TierProgress();
        model->GetCurrentTier();
    }
    return GameResources::RentCost(Currency(ctx), price);
}

double MountBalance::GetValue(const MountUpgradeModel& upgrade, int32_t level) const {
    // A balance without a model is read as tier 1.
    const int32_t tier = model != nullptr ? model->GetCurrentTier() : 1;
    const MountUpgradeConfig& config = *upgrade.staticData;
    const auto l = static_cast<float>(level);
    switch (config.type) {
        case StatType::Damage:
            // The bike's own damage follows boss health; any other target falls through to the
            // linear table below.
            if (config.target == UpgradeTarget::Mount) {
                const double h1 = BossHp(gameContext, 1);
                const double h3 = BossHp(gameContext, 3);
                const double h6 = BossHp(gameContext, 6);
                const double h10 = BossHp(gameContext, 10);
                switch (tier) {
                    case 1:
                        // A bike from an offer starts at 100 instead of half the first boss's
                        // health and rises with a cube, but reaches the same h3 at level 20.
                        if (model != nullptr && model->data->gotFromOffer->Value())
                            return (h3 - 100) * Power(l / 20.0f, 3) + 100;
                        // With h1 = 100 and h3 = 850, level 5 gives 50 + 800 * 0.25^1.5 = 150.
                        // Each tier ends on the value the next begins with: h3 at level 20 and h6
                        // / 2 at level 50.
                        return h1 / 2 + (h3 - h1 / 2) * Power(l / 20.0f, 1.5);
                    case 2:
                        return h3 + (h6 / 2 - h3) * Power((l - 20.0f) / 30.0f, 1.5);
                    case 3:
                        return h6 / 2 + (h10 / 5 - h6 / 2) * Power((l - 50.0f) / 40.0f, 1.5);
                    default:
                        throw std::logic_error("No collision damage at bike tier " + std::to_string(tier));
                }
            }
            switch (tier) {
                case 1:
                    // The pieces meet at the tier borders: 2.5 * 20 = 50 at level 20, and 4 * 30 +
                    // 50 = 170 at level 50. The sums are done in single precision and widened only
                    // afterwards.
                    return Single(2.5f * l);
                case 2:
                    return Single(4.0f * (l - 20.0f) + 50.0f);
                case 3:
                    return Single(5.0f * (l - 50.0f) + 170.0f);
                default:
                    throw std::logic_error("No damage value at bike tier " + std::to_string(tier));
            }
        case StatType::Health:
            if (tier == 1)
                return Single(2.5f * l);
            if (tier == 2)
                return Single(4.0f * (l - 20.0f) + 50.0f);
            return Single(5.0f * (l - 50.0f) + 170.0f);
        case StatType::Regen:
        case StatType::Defense:
            if (tier == 1)
                return 0.0;
            if (tier == 2)
                return Single(2.5f * l);
            return Single(3.0f * (l - 20.0f) + 50.0f);
        case StatType::Speed:
            // Continuous as well: level 10 gives 14 from either formula and level 20 gives 18.
            if (tier == 1)
                return 0.2 * level + 12;
            if (tier == 2)
                return 0.4 * (level - 10) + 14;
            return 0.7 * (level - 20) + 18;
        case StatType::LifeStealPercent:
            return Single(0.0035f * l);
        case StatType::EvasionChance:
            return Single(0.007f * l);
        default:
            return 1.0;
    }
}

}  // namespace Orvane::Features::Mounts
