#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Core/Context/KeyBin.h"
#include "Core/Context/Publications.h"
#include "Core/SaveTree/DicDataModel.h"
#include "Features/Companions/CompanionModel.h"

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::Companions {

// One companion as the timeline's loadout gives it.
struct SimulationCompanion {
    std::string key;
    int32_t level = 1;
};

// The player's companions and crew slots, held by the player model. Built over the player record's
// "companions" and "companionSlots" from the companions and slots of the designer data.
class CompanionCrew {
public:
    CompanionCrew();
    ~CompanionCrew();
    CompanionCrew(const CompanionCrew&) = delete;
    CompanionCrew& operator=(const CompanionCrew&) = delete;

    // The context's key bin of companion models, by the hash of the key, in designer order.
    Core::KeyBin<CompanionModel*>* companions = nullptr;
    std::vector<std::unique_ptr<CompanionModel>> companionModels;
    std::vector<std::unique_ptr<CompanionSlotModel>> companionSlots;

    // One model per configured companion over its record (created when missing), published in the key
    // bin and watched on "equipped"; then one model per slot config. Refuses, before anything is
    // published, a companion whose currency is no configured resource.
    void Build(Core::GameContext& ctx, Core::DicDataModel<CompanionDataModel>& records,
               Core::DicDataModel<CompanionSlotDataModel>& slotRecords);
    // Takes the models out of the key bin.
    void Withdraw();

    // nullptr for a key of no companion.
    CompanionModel* GetCompanion(std::string_view key) const;
    // The slot holding `key`, else the first whose last companion it was, else nullptr.
    CompanionSlotModel* GetSlotOf(std::string_view key) const;
    // The first unlocked empty slot, else the first unlocked one, whose occupant leaves; with no unlocked
    // slot nothing changes. False when nothing was equipped.
    bool EquipCompanion(CompanionModel& model);
    void UnequipCompanion(CompanionModel& model);
    // Sets levels from the timeline's loadout and refreshes the stats; a key of no companion is refused
    // before any level changes.
    void Set(const std::vector<SimulationCompanion>& simulationCompanions);
    // The damage per second of the companions in the slots.
    double EquippedDps() const;

private:
    Core::Publications publications_;  // last: withdrawn before the models go
};

}  // namespace Orvane::Features::Companions
