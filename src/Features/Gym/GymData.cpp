/*
 * Builds the gym's save records by having each constructor hand its null field pointers to Create
 * with a string key. A record's fields can be dereferenced once its constructor has run, which the
 * list helpers rely on.
 */
#include "Features/Gym/GymData.h"

#include <memory>

namespace Orvane::Features::Gym {

BarEfficiencyElem::BarEfficiencyElem() {
    Create(eff, "eff");
}

void BarEfficiency::Add(Core::ListDataModel<BarEfficiencyElem>& list, float value) {
    // The new element's constructor has already created eff, so the value can be set on the
    // returned reference.
    list.Add(std::make_unique<BarEfficiencyElem>()).eff->Value(value);
}

void BarEfficiency::AddOneToIdx(Core::ListDataModel<BarEfficiencyElem>& list, int32_t index) {
    // An index outside the list changes nothing. On a fresh save index 3 raises the fourth repeat
    // from 4 to 5.
    if (index < 0 || index >= list.values.length)
        return;
    Core::DataVar<float>& eff = *list.values.data[index]->eff;
    eff.Value(eff.Value() + 1.0f);
}

GymAchievement::GymAchievement() {
    Create(claimed, "claimed");
    Create(available, "available");
}

GymPerk::GymPerk() {
    Create(level, "level");
}

GymData::GymData() {
    Create(weight, "weight");
    Create(stamina, "stamina");
    Create(energy, "energy");
    Create(innerStrength, "innerStrength");
    Create(init, "init");
    Create(energyPotion, "energyPotion");
    Create(staminaPotion, "staminaPotion");
    Create(lastRefresh, "lastRefresh");
    Create(showStamina, "showStamina");
    Create(maxWeight, "maxWeight");
    Create(efficiency, "efficiency");
    Create(level, "level");
    Create(exp, "exp");
    Create(achievements, "achievements");
    Create(levelPoints, "levelPoints");
    Create(levelUpPerks, "levelUpPerks");
    Create(perks, "perks");
    Create(perkPointsBought, "perkPointsBought");
}

GymUpgradeData::GymUpgradeData() {
    Create(level, "level");
}

}  // namespace Orvane::Features::Gym
