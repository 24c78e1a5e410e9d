/*
 * Builds the player's companions and crew slots over their save records and moves companions in
 * and out of the slots. Build must come first: it makes the models, publishes them and watches
 * their "equipped" flags, so that a slot changing a flag ends in an assembly or destroy command.
 * Slots know their companion only by key, and the lookups here turn that key back into a model or
 * a slot.
 */
#include "Features/Companions/CompanionCrew.h"

#include <stdexcept>
#include <string>

#include "Core/Context/GameContext.h"
#include "Core/SaveTree/DicDataModel.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Text/Printable.h"
#include "Features/Companions/CompanionCommands.h"
#include "Features/GameResources/ResourceStaticData.h"

namespace Orvane::Features::Companions {

CompanionCrew::CompanionCrew() = default;
CompanionCrew::~CompanionCrew() {
    Withdraw();
}

void CompanionCrew::Build(Core::GameContext& ctx, Core::DicDataModel<CompanionDataModel>& records,
                          Core::DicDataModel<CompanionSlotDataModel>& slotRecords) {
    const Core::KeyBin<CompanionStaticData*>& configured = ctx.GetKeyBin<CompanionStaticData*>();
    const Core::KeyBin<GameResources::ResourceStaticData*>& resources =
        ctx.GetKeyBin<GameResources::ResourceStaticData*>();
    // A separate pass over the whole configuration, so that a bad currency key throws while no
    // model, record or publication has been made.
    for (int32_t i = 0; i < configured.iteration.length; ++i) {
        const CompanionStaticData& companion = *configured.elems.data[configured.iteration.data[i]];
        if (!Core::Has(resources, Core::StringHash(companion.currencyKey)))
            throw std::runtime_error("The companion " + Engine::Printable(companion.key) + " counts its copies in " +
                                     Engine::Printable(companion.currencyKey) + ", which is no resource");
    }

    CompanionBalance* balance = ctx.Get<CompanionBalance>();
    companions = &ctx.GetKeyBin<CompanionModel*>();
    companionModels.reserve(static_cast<std::size_t>(configured.iteration.length));
    for (int32_t i = 0; i < configured.iteration.length; ++i) {
        CompanionStaticData* companion = configured.elems.data[configured.iteration.data[i]];
        auto& model = *companionModels.emplace_back(std::make_unique<CompanionModel>());
        model.Init(&records.GetOrCreate(companion->key), companion, balance);
        publications_.ToKeyBin(*companions, Core::StringHash(companion->key), &model);
        // The callback keeps this raw pointer. It stays good when the vector grows, because growth
        // moves the owning pointers and not the models. The context is held by reference and must
        // outlive the subscription.
        CompanionModel* watched = &model;
        model.sub = model.data->equipped->Subscribe([watched, &ctx](const bool&, const bool& equipped) {
            watched->assembled = equipped;
            if (equipped)
                Core::Execute(ctx, AssemblyCompanionCommand{.model = watched});
            else
                Core::Execute(ctx, DestroyCompanionCommand{.model = watched});
        });
    }

    const Core::KeyBin<CompanionSlotConfig*>& slots = ctx.GetKeyBin<CompanionSlotConfig*>();
    for (int32_t i = 0; i < slots.iteration.length; ++i) {
        CompanionSlotConfig* config = slots.elems.data[slots.iteration.data[i]];
        auto& slot = *companionSlots.emplace_back(std::make_unique<CompanionSlotModel>());
        slot.Init(&slotRecords.GetOrCreate(config->key), config, balance);
    }
}

void CompanionCrew::Withdraw() {
    // The watches end first, so a later change of "equipped" no longer sends commands through the
    // context the callbacks refer to.
    for (auto& model : companionModels)
        model->sub.Dispose();
    publications_.Withdraw();
}

CompanionModel* CompanionCrew::GetCompanion(std::string_view key) const {
    for (const auto& model : companionModels)
        if (model->Key() == key)
            return model.get();
    return nullptr;
}

CompanionSlotModel* CompanionCrew::GetSlotOf(std::string_view key) const {
    // An emptied slot keeps the key of its last companion, which may stand in another slot by now.
    CompanionSlotModel* last = nullptr;
    for (const auto& slot : companionSlots)
        if (slot->CompanionKey() == key) {
            // A slot that holds the companion now wins at once. If slot 0 had it last and slot 1
            // has it now, slot 0 is only remembered and slot 1 is returned.
            if (slot->IsEquipped())
                return slot.get();
            if (last == nullptr)
                last = slot.get();
        }
    return last;
}

bool CompanionCrew::EquipCompanion(CompanionModel& model) {
    CompanionSlotModel* chosen = nullptr;
    for (const auto& slot : companionSlots)
        if (slot->IsUnlocked() && !slot->IsEquipped()) {
            chosen = slot.get();
            break;
        }
    // Reached when each unlocked slot is taken: the first of them is chosen and its occupant has
    // to leave.
    if (chosen == nullptr)
        for (const auto& slot : companionSlots)
            if (slot->IsUnlocked()) {
                chosen = slot.get();
                break;
            }
    if (chosen == nullptr)
        return false;
    // The occupant leaves before Equip writes the new key, because that key is the only way to
    // find it. Otherwise its own "equipped" flag would stay set with no slot holding it.
    if (chosen->IsEquipped())
        if (CompanionModel* occupant = GetCompanion(chosen->CompanionKey()))
            chosen->Unequip(*occupant);
    chosen->Equip(model);
    return true;
}

void CompanionCrew::UnequipCompanion(CompanionModel& model) {
    // A companion that was never in a slot has none to find, and nothing changes.
    if (CompanionSlotModel* slot = GetSlotOf(model.Key()))
        slot->Unequip(model);
}

void CompanionCrew::Set(const std::vector<SimulationCompanion>& simulationCompanions) {
    for (const SimulationCompanion& entry : simulationCompanions)
        if (GetCompanion(entry.key) == nullptr)
            throw std::out_of_range("No companion is configured under the key '" + Engine::Printable(entry.key) +
                                    "'");
    for (const SimulationCompanion& entry : simulationCompanions) {
        CompanionModel& model = *GetCompanion(entry.key);
        model.data->level->Value(entry.level);
        // Writing the level alone does not touch the modifiers, which keep the value worked out
        // for the old level until they are refreshed.
        model.Refresh();
    }
}

// AttackRate() is in seconds per attack, so it divides: 300 damage every 1.5 seconds adds 200.
double CompanionCrew::EquippedDps() const {
    double dps = 0.0;
    for (const auto& model : companionModels)
        if (model->IsEquipped())
            dps += model->Damage() / model->AttackRate();
    return dps;
}

}  // namespace Orvane::Features::Companions
