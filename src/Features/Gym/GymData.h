#pragma once

#include <cstdint>

#include "Core/SaveTree/DataModel.h"
#include "Core/SaveTree/DataVar.h"
#include "Core/SaveTree/DicDataModel.h"
#include "Core/SaveTree/ListDataModel.h"

namespace Orvane::Features::Gym {

// The points that one counted repeat of an exercise earns.
class BarEfficiencyElem final : public Core::DataModel {
public:
    BarEfficiencyElem();

    Core::DataVar<float>* eff = nullptr;
};

// Entry n is what the (n+1)-th counted repeat of an exercise earns.
class BarEfficiency final {
public:
    static void Add(Core::ListDataModel<BarEfficiencyElem>& list, float value);
    static void AddOneToIdx(Core::ListDataModel<BarEfficiencyElem>& list, int32_t index);
};

class GymAchievement final : public Core::DataModel {
public:
    GymAchievement();

    Core::DataVar<bool>* claimed = nullptr;
    Core::DataVar<bool>* available = nullptr;
};

// A perk's or a level-up perk's level.
class GymPerk final : public Core::DataModel {
public:
    GymPerk();

    Core::DataVar<int32_t>* level = nullptr;
};

// The gym's save record, "gym_data".
class GymData final : public Core::DataModel {
public:
    GymData();

    Core::DataVar<double>* weight = nullptr;
    Core::DataVar<double>* stamina = nullptr;
    Core::DataVar<double>* energy = nullptr;
    Core::DataVar<double>* innerStrength = nullptr;
    // The first-run defaults have been written.
    Core::DataVar<bool>* init = nullptr;
    Core::DataVar<int32_t>* energyPotion = nullptr;
    Core::DataVar<int32_t>* staminaPotion = nullptr;
    // Whole Unix seconds of the last regeneration step.
    Core::DataVar<int64_t>* lastRefresh = nullptr;
    Core::DataVar<bool>* showStamina = nullptr;
    // The heaviest weight of a repeat after which energy remained.
    Core::DataVar<double>* maxWeight = nullptr;
    Core::ListDataModel<BarEfficiencyElem>* efficiency = nullptr;
    Core::DataVar<int32_t>* level = nullptr;
    Core::DataVar<double>* exp = nullptr;
    Core::DicDataModel<GymAchievement>* achievements = nullptr;
    // Level-up choices waiting to be made.
    Core::DataVar<int32_t>* levelPoints = nullptr;
    Core::DicDataModel<GymPerk>* levelUpPerks = nullptr;
    Core::DicDataModel<GymPerk>* perks = nullptr;
    Core::DataVar<int32_t>* perkPointsBought = nullptr;
};

// One gym upgrade's level, under its key in "gym_upgrades_data".
class GymUpgradeData final : public Core::DataModel {
public:
    GymUpgradeData();

    Core::DataVar<int32_t>* level = nullptr;
};

}  // namespace Orvane::Features::Gym
