/*
 * Owns a unit's status effects and keeps their modifiers on the bound stats while they last. Apply
 * turns away null and duplicate models, then ApplyModel checks the stats before it changes
 * anything, lists the effect by kind, adds its modifiers and takes ownership. Dispel undoes this
 * and hands the model back. The by-kind lists hold raw pointers to owned models, so a model needs
 * Init before Apply and must not be re-initialised while held.
 */
#include "Game/StatusEffectsContainer.h"

#include <algorithm>
#include <string>

#include "Core/Stats/StatExtensions.h"
#include "Engine/Log.h"

namespace Orvane::Game {

namespace {
Core::Stat* StatOf(Core::IntHashMap<Core::Stat*>& stats, int32_t type) {
    Core::Stat* stat = nullptr;
    return Core::TryGetValue(stats, type, stat) ? stat : nullptr;
}
}  // namespace

void StatusEffectModel::Init(const StatusEffectStaticData& data) {
    // Only the address is kept, and Key() and Effect() read through it, so the data must outlive
    // the model.
    staticData = &data;
    statModifiers.clear();
    statModifiers.reserve(data.modifiers.size());
    for (const StatusModifierData& modifier : data.modifiers) {
        const double value = modifier.value;
        auto made = std::make_unique<Core::StatModifier>(
            Core::GetName(modifier.statType), modifier.statType, [value](int32_t) { return value; },
            modifier.statModType);
        made->UpdateValue(0);
        statModifiers.push_back(std::move(made));
    }
}

// The stats outlive the container, so they must let go of the modifiers before the models that own
// them are destroyed.
StatusEffectsContainer::~StatusEffectsContainer() {
    for (const auto& model : statuses_)
        RemoveModel(*model);
}

int32_t StatusEffectsContainer::Find(std::string_view key) const {
    for (size_t i = 0; i < statuses_.size(); ++i)
        if (statuses_[i]->Key() == key)
            return static_cast<int32_t>(i);
    return -1;
}

std::unique_ptr<StatusEffectModel> StatusEffectsContainer::Apply(std::unique_ptr<StatusEffectModel> model) {
    if (model == nullptr)
        return nullptr;
    // One effect per key, stackable or not: a second copy would be lost to the key lookups anyway.
    if (HasStatus(model->Key()))
        return model;
    // The model is moved from only on success, so after a refusal it can still be returned to the
    // caller.
    if (!ApplyModel(model))
        return model;
    return nullptr;
}

bool StatusEffectsContainer::ApplyModel(std::unique_ptr<StatusEffectModel>& model) {
    if (stats != nullptr)
        for (const auto& modifier : model->statModifiers)
            if (StatOf(*stats, modifier->statType) == nullptr) {
                Engine::Log::Error("Stat not found - " + std::to_string(modifier->statType));
                return false;
            }
    if (model->Effect() != StatusEffectType::None)
        effectsLookup_[static_cast<size_t>(model->Effect())].push_back(model.get());
    if (stats != nullptr)
        for (const auto& modifier : model->statModifiers)
            StatOf(*stats, modifier->statType)->AddModifier(modifier.get());
    // The pointer listed above stays valid, because moving a unique_ptr does not move the model.
    statuses_.push_back(std::move(model));
    return true;
}

void StatusEffectsContainer::RemoveModel(StatusEffectModel& model) {
    if (stats == nullptr)
        return;
    for (const auto& modifier : model.statModifiers)
        if (Core::Stat* stat = StatOf(*stats, modifier->statType))
            stat->RemoveModifier(modifier.get());
}

std::unique_ptr<StatusEffectModel> StatusEffectsContainer::Dispel(std::string_view key) {
    const int32_t index = Find(key);
    if (index < 0)
        return nullptr;
    // Moved out first, so erase drops an empty slot and not the model.
    std::unique_ptr<StatusEffectModel> model = std::move(statuses_[static_cast<size_t>(index)]);
    statuses_.erase(statuses_.begin() + index);
    if (model->Effect() != StatusEffectType::None) {
        auto& listed = effectsLookup_[static_cast<size_t>(model->Effect())];
        listed.erase(std::remove(listed.begin(), listed.end(), model.get()), listed.end());
    }
    RemoveModel(*model);
    return model;
}

bool StatusEffectsContainer::TryGetEffect(StatusEffectType type, StatusEffectModel*& model) const {
    const auto index = static_cast<size_t>(type);
    if (index >= effectsLookup_.size() || effectsLookup_[index].empty()) {
        model = nullptr;
        return false;
    }
    // The earliest landed wins: with stuns A then B this gives A, and B once A is dispelled.
    model = effectsLookup_[index].front();
    return true;
}

}  // namespace Orvane::Game
