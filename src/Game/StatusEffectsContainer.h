#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Stats/Stat.h"
#include "Core/Stats/StatModifier.h"
#include "Core/Utils/IntHashMap.h"
#include "Engine/Math/Vector.h"
#include "Game/StatusEffectStaticData.h"

namespace Orvane::Game {

// One effect on one unit, from the moment it lands until it is dispelled. Reused through the game's
// pool, so Init rebuilds everything a previous use left.
class StatusEffectModel {
public:
    const StatusEffectStaticData* staticData = nullptr;
    // Seconds left, and what it started with.
    float duration = 0.0f;
    float maxDuration = 0.0f;
    // The push the effect gave; the stunned unit's brain reads it.
    Engine::Vector3 applyDirection{0.0f};
    std::vector<std::unique_ptr<Core::StatModifier>> statModifiers;

    // One modifier per modifier of the designer data, in its order, each valued at once for level 0.
    void Init(const StatusEffectStaticData& data);

    const std::string& Key() const { return staticData->key; }
    StatusEffectType Effect() const { return staticData->effect; }
    bool IsInfinite() const { return staticData->isInfinite; }
    bool IsStackable() const { return staticData->isStackable; }
};

// The effects a unit holds, at most one per key. A container bound to a stats map (the player's) adds
// each effect's modifiers to those stats while it lasts; the map and its stats must outlive it.
class StatusEffectsContainer {
public:
    explicit StatusEffectsContainer(Core::IntHashMap<Core::Stat*>* stats = nullptr) : stats(stats) {}
    StatusEffectsContainer(const StatusEffectsContainer&) = delete;
    StatusEffectsContainer& operator=(const StatusEffectsContainer&) = delete;
    ~StatusEffectsContainer();

    Core::IntHashMap<Core::Stat*>* stats = nullptr;

    bool HasStatus(std::string_view key) const { return Find(key) >= 0; }
    // Takes the model unless its key is present and it does not stack. A modifier naming a stat the
    // bound map lacks refuses the whole effect (logged), so no effect is ever half applied. Hands the
    // model back when refused.
    std::unique_ptr<StatusEffectModel> Apply(std::unique_ptr<StatusEffectModel> model);
    // Takes the effect off (its modifiers off the stats) and hands it over; nullptr when absent.
    std::unique_ptr<StatusEffectModel> Dispel(std::string_view key);

    bool TryGetEffect(StatusEffectType type, StatusEffectModel*& model) const;
    bool Has(StatusEffectType type) const {
        StatusEffectModel* model = nullptr;
        return TryGetEffect(type, model);
    }
    // In the order they landed.
    const std::vector<std::unique_ptr<StatusEffectModel>>& EnumerateAll() const { return statuses_; }

private:
    int32_t Find(std::string_view key) const;
    bool ApplyModel(std::unique_ptr<StatusEffectModel>& model);
    void RemoveModel(StatusEffectModel& model);

    std::vector<std::unique_ptr<StatusEffectModel>> statuses_;
    // By kind, in landing order; the None kind is never listed.
    std::array<std::vector<StatusEffectModel*>, StatusEffectTypeCount> effectsLookup_;
};

}  // namespace Orvane::Game

namespace Orvane::Features::StatusEffects {
using Game::StatusEffectModel;
using Game::StatusEffectsContainer;
}  // namespace Orvane::Features::StatusEffects
