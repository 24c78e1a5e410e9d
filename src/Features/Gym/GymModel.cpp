/*
 * Sets up the gym's state for play: it builds a stat for each type in the gym's range, fills a new
 * save with defaults and ties the two together. Strength comes from a modifier computed from the
 * saved inner strength. Subscriptions then carry stat changes back into the save, rescaling held
 * energy and stamina or granting potions and repeat points. Init has to run before stats are read,
 * and the destructor undoes its links.
 */
#include "Features/Gym/GymModel.h"

#include <string>

#include "Engine/Random.h"

#include "Features/Gym/GymModelExtensions.h"

namespace Orvane::Features::Gym {

using Core::StatType;

namespace {

const char* StatName(StatType type) {
    switch (type) {
        case StatType::Strength:
            return "strength";
        case StatType::Energy:
            return "energy";
        case StatType::EnergyRegen:
            return "energyRegen";
        case StatType::Stamina:
            return "stamina";
        case StatType::StaminaRegen:
            return "staminaRegen";
        case StatType::PointsMultiplier:
            return "pointsMult";
        case StatType::SafetyRange:
            return "safetyRange";
        case StatType::SafetyQuality:
            return "safetyQuality";
        default:
            return "";
    }
}

}  // namespace

// The callbacks capture this model and its saved fields, so they are disposed before the members
// go. The Strength stat holds a raw pointer to the modifier, and strength is destroyed before
// stats, hence the explicit removal. The checks cover a model that was never initialised.
GymModel::~GymModel() {
    for (const auto& subscription : statSubscriptions_)
        subscription.Dispose();
    staminaShown_.Dispose();
    if (strength != nullptr && stats.contains(StatType::Strength))
        stats.at(StatType::Strength)->RemoveModifier(strength.get());
}

// Throws std::out_of_range before Init or for a type outside the gym's range.
double GymModel::Value(StatType type) const {
    return stats.at(type)->Value();
}

void GymModel::Init(GymData* gymData, GymStaticData* gymStaticData, GymBalance* gymBalance) {
    // Comes first because everything below reads data and staticData.
    BaseModel::Init(gymData, gymStaticData, gymBalance);
    for (auto type = static_cast<int32_t>(FirstStat); type <= static_cast<int32_t>(LastStat); ++type) {
        auto stat = std::make_unique<Core::Stat>(StatName(static_cast<StatType>(type)), 0.0);
        stat->type = type;
        stats.emplace(static_cast<StatType>(type), std::move(stat));
    }
    // Runs once per save: the efficiency values are appended, so a second pass would lengthen the
    // list.
    if (!data->init->Value()) {
        data->init->Value(true);
        data->weight->Value(30.0);
        data->energy->Value(staticData->baseEnergy);
        data->stamina->Value(staticData->baseStamina);
        data->innerStrength->Value(staticData->baseInnerStrength);
        for (const float value : points)
            BarEfficiency::Add(*data->efficiency, value);
        data->level->Value(1);
    }
    // Made after the defaults are written, since CalcStrength reads the saved inner strength.
    strength = std::make_unique<Core::StatModifier>(
        "strength", StatType::Strength, [this](int32_t) { return GymModelExtensions::CalcStrength(*this); },
        Core::StatModType::Flat);
    strength->UpdateValue(0);
    stats.at(StatType::Strength)->AddModifier(strength.get());

    // A capacity that changes keeps the filled fraction; the write is plain, as a load's would be.
    const auto keepFraction = [](Core::DataVar<double>& held) {
        return [&held](const double& old, const double& now) {
            // Holding 50 of 100 when the capacity becomes 120 gives 60. An old capacity of 0, as
            // at the first computation, has no fraction to keep and would divide by zero.
            if (old > 0.0)
                held.SetWithoutNotify(held.Value() / old * now);
        };
    };
    // A rise after the first computation grants one, whatever its size.
    const auto onRise = [](auto grant) {
        return [grant](const double& old, const double& now) {
            if (old > 0.0 && now > old)
                grant();
        };
    };
    statSubscriptions_.push_back(StatOf(StatType::Stamina).Subscribe(keepFraction(*data->stamina)));
    statSubscriptions_.push_back(StatOf(StatType::Energy).Subscribe(keepFraction(*data->energy)));
    statSubscriptions_.push_back(StatOf(StatType::EnergyPotion).Subscribe(onRise([this] {
        data->energyPotion->Value(data->energyPotion->Value() + 1);
    })));
    statSubscriptions_.push_back(StatOf(StatType::StaminaPotion).Subscribe(onRise([this] {
        data->staminaPotion->Value(data->staminaPotion->Value() + 1);
    })));
    statSubscriptions_.push_back(StatOf(StatType::BarEfficiency).Subscribe(onRise([this] {
        // The index is drawn from the size of points, not of the saved list; AddOneToIdx ignores
        // one that the list lacks.
        BarEfficiency::AddOneToIdx(*data->efficiency,
                                   Engine::Random::Global().Range(0, static_cast<int32_t>(points.size())));
    })));
    // Subscribed after the first-run write of stamina, so that write does not raise the flag.
    staminaShown_ =
        data->stamina->Subscribe([this](const double&, const double&) { data->showStamina->Value(true); });
}

}  // namespace Orvane::Features::Gym
