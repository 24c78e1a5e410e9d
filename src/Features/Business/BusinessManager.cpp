/*
 * Ties a manager companion to a business: its modifiers join the business stats, and its level
 * decides whether batches run by themselves. EquipCompanion and UnequipCompanion also write the
 * save record and tell the companion, while SetCompanion restores just the live links.
 */
#include <optional>
#include <string>

#include "Core/Stats/Stat.h"
#include "Core/Stats/StatModifier.h"
#include "Features/Business/BusinessModel.h"
#include "Features/Companions/CompanionModel.h"

namespace Orvane::Features::Business {

void BusinessModel::Attach(Companions::CompanionModel& companion) {
    // The stats receive raw pointers to modifiers the companion holds, so Detach must take them
    // out again while they exist. Modifiers for a stat the business lacks are skipped.
    for (const auto& modifier : companion.businessModifiers)
        if (auto stat = stats.find(modifier->statType); stat != stats.end())
            stat->second->AddModifier(modifier.get());
    UpdateStats();
    sub.Dispose();
    sub = companion.data->level->Subscribe(
        [this](const int32_t& oldLevel, const int32_t& newLevel) { CheckAutomation(oldLevel, newLevel); });
}

void BusinessModel::Detach(Companions::CompanionModel& companion) {
    for (const auto& modifier : companion.businessModifiers)
        if (auto stat = stats.find(modifier->statType); stat != stats.end())
            stat->second->RemoveModifier(modifier.get());
    UpdateStats();
    sub.Dispose();
    sub = {};
}

void BusinessModel::EquipCompanion(Companions::CompanionModel& companion) {
    if (data->equipped->Value())
        return;
    // The id is written before the flag, so whatever reacts to `equipped` already finds the
    // manager's id.
    data->companionId->Value(companion.Key());
    data->equipped->Value(true);
    Attach(companion);
    companion.EquipToBusiness(staticData->businessType);
}

void BusinessModel::SetCompanion(Companions::CompanionModel& companion) {
    Attach(companion);
}

void BusinessModel::UnequipCompanion(Companions::CompanionModel& companion) {
    if (!data->equipped->Value())
        return;
    data->equipped->Value(false);
    // Detaching first ends the level subscription, so no level change can switch automation back
    // on after it is cleared below. The companion passed must be the attached one, as its
    // modifiers are the ones removed.
    Detach(companion);
    data->automated->Value(false);
    companion.UnEquipFromBusiness();
}

void BusinessModel::CheckAutomation(int32_t, int32_t newLevel) {
    // The threshold is inclusive: with levelToAutomate 5, level 4 gives false and level 5 gives
    // true.
    data->automated->Value(newLevel >= staticData->levelToAutomate);
}

bool BusinessModel::IsManagedBy(const Companions::CompanionModel& companion) const {
    // Unequipping leaves the old id in the record, so the id counts only together with the flag.
    return data->equipped->Value() && data->companionId->Value() == std::optional<std::string>(companion.Key());
}

}  // namespace Orvane::Features::Business
