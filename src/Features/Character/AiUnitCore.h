#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Features/Character/UnitCore.h"
#include "Game/StatusEffectsContainer.h"

namespace Orvane::Features::Character {

// A unit that a brain drives: enemies and companions. What its aggression means is the concrete
// kind's.
class AiUnitCore : public UnitCore {
public:
    static constexpr int32_t COUNT_POINTS = 16;

    double awareRadius = 0.0;
    double shootingDistance = 0.0;
    // The potential-field points around the unit that steering samples.
    std::array<Engine::Vector3, COUNT_POINTS> points{};
    int32_t currentPoint = 0;
    bool inDeath = false;
    std::string spawnKey;
    float size = 0.0f;
    Engine::Vector3 spawnPoint{0.0f};
    Engine::Vector3 position{0.0f};
    bool withoutHpBar = false;
    bool isBoss = false;
    bool specialDrop = false;
    Engine::Vector3 smoothTargetPoint{0.0f};
    bool WaitForAction = false;
    // The spawners of the unit's guards; none for an unguarded unit.
    std::optional<std::vector<std::string>> guardsSpawners;
    int32_t guardsSpawnerCount = 0;
    // Without a stats map: on these units only the presence of an effect counts.
    StatusEffects::StatusEffectsContainer statuses;

    StatusEffects::StatusEffectsContainer* Statuses() override { return &statuses; }

    virtual bool Aggressive() const = 0;
    virtual void Aggressive(bool value) = 0;
    virtual float AggressionTime() const = 0;
    virtual void AggressionTime(float seconds) = 0;
    virtual void UpdateAggressionTime() {}

    bool HasGuards() const override { return guardsSpawners.has_value(); }
    void HasGuards(bool) override {}
};

}  // namespace Orvane::Features::Character
