/*
 * Works out the gun smith's prices, the experience each roll level needs and a formula for rarity
 * shares. The constructor samples the progression timeline once per district, and GetRequiredExp
 * later reads those totals through T, which gives 0 outside the sampled range. Each price goes
 * into a freshly rented list that passes to the caller.
 */
#include "Features/GunSmith/GunSmithBalance.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "Core/Pools/ListPool.h"
#include "Core/Repositories/Balance.h"
#include "Engine/Log.h"
#include "Features/Simulation/SimulationData.h"

namespace Orvane::Features::GunSmith {

namespace {

using GameResources::CostList;
using GameResources::ResourceData;

constexpr int32_t IntMax = std::numeric_limits<int32_t>::max();

std::unique_ptr<CostList> Rent() {
    return Core::ListPool<ResourceData>::Rent();
}

}  // namespace

namespace Detail {
void LogRolled(float roll, float from, float to) {
    Engine::Log::Info("[Rolled] - " + std::to_string(roll) + " between " + std::to_string(from) + " and " +
                      std::to_string(to));
}
}  // namespace Detail

GunSmithBalance::GunSmithBalance(const Simulation::SimulationData& timeline) {
    const auto districts = static_cast<int32_t>(Core::Balance::DistrictTimings.size());
    // The upper bound is included, so there is one sample more than there are timings. The first
    // missing step ends the sampling, which keeps both vectors the same length and their index
    // equal to the district.
    for (int32_t district = 0; district <= districts; ++district) {
        const Simulation::SimulationStepData* step =
            timeline.Get(Core::Balance::DistrictToOptimumTime(district));
        if (step == nullptr)
            return;
        snapshots.push_back(step);
        itemTokenAmounts.push_back(static_cast<int32_t>(Simulation::TotalOf(*step, "ItemToken")));
    }
}

int32_t GunSmithBalance::T(int32_t district) const {
    return district >= 0 && district < static_cast<int32_t>(itemTokenAmounts.size())
               ? itemTokenAmounts[static_cast<std::size_t>(district)]
               : 0;
}

std::unique_ptr<CostList> GunSmithBalance::GetRollCost(int32_t, int32_t lastDistrict, int32_t amount,
                                                       int32_t rollsDay) const {
    // The price grows by 1 with each roll of the day and by 5 with each district, up to the cap.
    // In district 3 the first roll costs 0 + 15 + 5 = 20 and the cap is 153.
    const int32_t cap = lastDistrict + 150;
    Engine::Log::Info("Max roll cost - " + std::to_string(cap));
    std::unique_ptr<CostList> cost = Rent();
    Core::Add(*cost, ResourceData("ItemToken", std::min(cap, amount * (rollsDay + lastDistrict * 5 + 5))));
    return cost;
}

std::unique_ptr<CostList> GunSmithBalance::GetRenovationCost() const {
    std::unique_ptr<CostList> cost = Rent();
    Core::Add(*cost, ResourceData("Money", 25));
    return cost;
}

std::unique_ptr<CostList> GunSmithBalance::GetLevelUpCost(int32_t level) const {
    std::unique_ptr<CostList> cost = Rent();
    // An unreachable price stands in for a missing row, so callers need no separate check for the
    // end of the table.
    if (level < 0 || level >= static_cast<int32_t>(levelUpCosts.size())) {
        Core::Add(*cost, ResourceData("Money", IntMax));
        return cost;
    }
    for (const ResourceData& entry : levelUpCosts[static_cast<std::size_t>(level)])
        Core::Add(*cost, ResourceData(entry.key, entry.value));
    return cost;
}

// Levels 2 to 10 each cost the tokens of one district and levels 11 to 14 those of two: level 11
// takes T(12) - T(10) and level 14 takes T(18) - T(16).
int32_t GunSmithBalance::GetRequiredExp(int32_t level) const {
    if (level == 1)
        return T(1) + 5;
    if (level >= 2 && level <= 10)
        return T(level) - T(level - 1);
    if (level >= 11 && level <= 14)
        return T(2 * level - 10) - T(2 * level - 12);
    return IntMax;
}

// Weights fall ever faster with rarity, shares at or below a floor drop to 0, and the rest are
// scaled to add up to 1. At tier 1 the weights start 1, 0.5, 0.03125; the third has a share of
// about 0.02, under the floor of 0.03, so rarities 1 and 2 get about 0.67 and 0.33. A higher tier
// flattens the fall and lowers the floor.
float GunSmithBalance::GetChance(int32_t rarity, int32_t tier) {
    const double coef = (tier - 1) * 0.4 + 1;
    double weights[8] = {};
    weights[1] = 1;
    for (int32_t r = 2; r <= 7; ++r)
        weights[r] = weights[r - 1] * std::pow(0.5, std::pow((r - 1) / coef, 2));
    const double minimum = 0.05 * std::pow(0.6, coef);
    double sum = 0;
    for (int32_t r = 1; r <= 7; ++r)
        sum += weights[r];
    auto normalised = [&](int32_t r) {
        const auto share = static_cast<float>(weights[r] / sum);
        return share > minimum ? share : 0.0f;
    };
    float total = 0;
    for (int32_t r = 1; r <= 7; ++r)
        total += normalised(r);
    if (rarity < 1 || rarity > 7)
        return 0.0f;
    const float mine = normalised(rarity);
    return mine > 0 ? mine / total : 0.0f;
}

}  // namespace Orvane::Features::GunSmith
