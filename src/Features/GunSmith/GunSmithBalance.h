#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Core/Repositories/BaseBalance.h"
#include "Engine/Random.h"
#include "Features/GameResources/ResourceData.h"
#include "Game/Rarity.h"

namespace Orvane::Features::Simulation {
class SimulationData;
struct SimulationStepData;
}  // namespace Orvane::Features::Simulation

namespace Orvane::Features::GunSmith {

// One weighted rarity of a roll table.
struct ProbabilityData {
    Inventory::Rarity rarity = Inventory::Rarity::Common;
    float chance = 0.0f;
};

// The gun smith's numbers: roll prices, smith level-ups, the roll experience of each roll level (from the
// "ItemToken" totals of the progression timeline) and the rarity tables of the rolls.
class GunSmithBalance : public Core::BaseBalance {
public:
    // Without a timeline every total is 0.
    GunSmithBalance() = default;
    // Reads the timeline at the optimum time of each district 0 to 20. Throws std::runtime_error when a
    // step lacks "ItemToken".
    explicit GunSmithBalance(const Simulation::SimulationData& timeline);

    std::vector<const Simulation::SimulationStepData*> snapshots;
    // T[d]: the whole "ItemToken" earned by district d.
    std::vector<int32_t> itemTokenAmounts;

    // Designer rows. Entry l: the price of rising from smith level l (resources, then the weapon the
    // level asks for).
    std::vector<std::vector<GameResources::ResourceData>> levelUpCosts;
    // One rarity table per roll level (row roll level - 1), rarities rising.
    std::vector<std::vector<ProbabilityData>> probabilities;

    // The cost lists are rented from Core::ListPool<ResourceData>; the caller releases them.
    std::unique_ptr<GameResources::CostList> GetRollCost(int32_t tier, int32_t lastDistrict, int32_t amount,
                                                         int32_t rollsDay) const;
    std::unique_ptr<GameResources::CostList> GetRenovationCost() const;
    // The price of rising from smith level `level`; beyond the last row, more money than anyone has.
    std::unique_ptr<GameResources::CostList> GetLevelUpCost(int32_t level) const;
    // The roll experience that roll level `level` needs; the int maximum from level 15 on.
    int32_t GetRequiredExp(int32_t level) const;

    // The key of one of the wares the smith's level has opened, drawn uniformly; empty when none is
    // open. A ware has `key` and `unlockedByLevel`.
    template <class Ware>
    static std::string GetRandomAvailableItemKey(std::span<const Ware> wares) {
        std::vector<const Ware*> open;
        for (const Ware& ware : wares)
            if (ware.unlockedByLevel)
                open.push_back(&ware);
        if (open.empty())
            return {};
        return open[static_cast<std::size_t>(
                        Engine::Random::Global().Range(0, static_cast<int32_t>(open.size())))]
            ->key;
    }

    // A smooth share of rarity 1..7 at a tier; the rolls use the tables instead.
    static float GetChance(int32_t rarity, int32_t tier);

private:
    int32_t T(int32_t district) const;
};

}  // namespace Orvane::Features::GunSmith
