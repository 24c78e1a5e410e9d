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
using Inventory::Rarity;

constexpr int32_t IntMax = std::numeric_limits<int32_t>::max();

std::unique_ptr<CostList> Rent() {
    return Core::ListPool<ResourceData>::Rent();
}

struct LevelUpRow {
    const char* first;
    double firstAmount;
    const char* second;  // nullptr: none
    const char* weapon;  // nullptr: none
};

// Smith levels 0 to 15; the second entry's amount is the first's.
constexpr LevelUpRow LevelUpRows[] = {
    {"Wood", 0, nullptr, nullptr},
    {"Wood", 0, nullptr, "New_BaseballBat"},
    {"Wood", 1800, nullptr, "New_Pistol"},
    {"Apples", 3600, nullptr, "New_Shotgun"},
    {"Metals", 5400, nullptr, "New_Uzi"},
    {"Saw", 7200, nullptr, "New_Grenade_Launcher"},
    {"Ingots", 9000, nullptr, "New_Sniper"},
    {"Chemicals", 10800, nullptr, "New_RPG"},
    {"Pills", 12600, nullptr, "New_Minigun"},
    {"Flour", 14400, nullptr, "New_Flamethrower"},
    {"Pizzas", 16800, nullptr, "New_LaserGun"},
    {"Logs", 18600, "AppleJuice", "Suburb_Dual_Revolver"},
    {"TechSprings", 20400, "Bricks", "Suburb_Scrapsword"},
    {"Concrete", 22200, "Powder", "Suburb_Grenade_Launcher"},
    {"Clothes", 24000, "SuperFlour", "Suburb_SuperSniper"},
    {"Fuel", 25800, "Jewelry", "Suburb_Gravity_Gun"},
};

std::vector<ProbabilityData> Row(Rarity first, std::initializer_list<float> chances) {
    std::vector<ProbabilityData> row;
    auto rarity = static_cast<int32_t>(first);
    for (float chance : chances)
        row.push_back({static_cast<Rarity>(rarity++), chance});
    return row;
}

std::vector<std::vector<ProbabilityData>> BuildProbabilities() {
    std::vector<std::vector<ProbabilityData>> rows = {
        Row(Rarity::Common, {100, 0, 0, 0, 0, 0, 0, 0, 0}),
        Row(Rarity::Common, {80, 20, 0, 0, 0, 0, 0, 0, 0}),
        Row(Rarity::Common, {67, 30, 3, 0, 0, 0, 0, 0, 0}),
        Row(Rarity::Common, {60, 36, 4, 0, 0, 0, 0, 0, 0}),
        Row(Rarity::Common, {55, 37, 8, 0, 0, 0, 0, 0, 0}),
        Row(Rarity::Common, {30, 40, 25, 5, 0, 0, 0, 0, 0}),
        Row(Rarity::Common, {25, 35, 20, 15, 5, 0, 0, 0, 0}),
        Row(Rarity::Common, {0, 20, 35, 25, 10, 10, 0, 0, 0}),
        Row(Rarity::Common, {0, 0, 33, 25, 25, 15, 2, 0, 0}),
        Row(Rarity::Common, {0, 0, 25, 28, 27, 15, 4, 1, 0}),
        Row(Rarity::Common, {0, 0, 10, 29, 30, 18, 8, 5, 0}),
        Row(Rarity::Common, {0, 0, 0, 29, 30, 20, 10, 7, 4}),
        Row(Rarity::Epic, {22, 30, 20, 10, 9, 6, 3, 3, 0, 0, 0, 0}),
        Row(Rarity::Epic, {10, 24, 20, 10, 15, 12, 9, 3, 0, 0, 0, 0}),
        Row(Rarity::Legendary, {10, 20, 10, 24, 17, 15, 4, 0, 0, 0, 0}),
    };
    for (int32_t level = 16; level <= 20; ++level)
        rows.push_back(Row(Rarity::Legendary, {15, 20, 10, 23, 17, 15, 4, 0, 0, 0, 0}));
    return rows;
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
    for (int32_t district = 0; district <= districts; ++district) {
        const Simulation::SimulationStepData* step =
            timeline.Get(Core::Balance::DistrictToOptimumTime(district));
        if (step == nullptr)
            return;
        snapshots.push_back(step);
        itemTokenAmounts.push_back(static_cast<int32_t>(Simulation::TotalOf(*step, "ItemToken")));
    }
}

const std::vector<std::vector<ProbabilityData>>& GunSmithBalance::probabilities() {
    static const std::vector<std::vector<ProbabilityData>> tables = BuildProbabilities();
    return tables;
}

int32_t GunSmithBalance::T(int32_t district) const {
    return district >= 0 && district < static_cast<int32_t>(itemTokenAmounts.size())
               ? itemTokenAmounts[static_cast<std::size_t>(district)]
               : 0;
}

std::unique_ptr<CostList> GunSmithBalance::GetRollCost(int32_t, int32_t lastDistrict, int32_t amount,
                                                       int32_t rollsDay) const {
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
    if (level < 0 || level >= static_cast<int32_t>(std::size(LevelUpRows))) {
        Core::Add(*cost, ResourceData("Money", IntMax));
        return cost;
    }
    const LevelUpRow& row = LevelUpRows[level];
    Core::Add(*cost, ResourceData(row.first, row.firstAmount));
    if (row.second != nullptr)
        Core::Add(*cost, ResourceData(row.second, row.firstAmount));
    if (row.weapon != nullptr)
        Core::Add(*cost, ResourceData(row.weapon, 1));
    return cost;
}

int32_t GunSmithBalance::GetRequiredExp(int32_t level) const {
    if (level == 1)
        return T(1) + 5;
    if (level >= 2 && level <= 10)
        return T(level) - T(level - 1);
    if (level >= 11 && level <= 14)
        return T(2 * level - 10) - T(2 * level - 12);
    return IntMax;
}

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
