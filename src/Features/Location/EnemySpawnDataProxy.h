#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Engine/Math/Vector.h"
#include "Engine/UI/Color.h"
#include "Features/Enemies/EnemyArchetype.h"
#include "Features/Enemies/EnemyStats.h"
#include "Features/GameResources/ResourceData.h"
#include "Features/Simulation/SimulationData.h"

namespace Orvane::Engine {
class AssetNode;
}

namespace Orvane::Features::Location {

// The designer record of one enemy spawn of the city.
struct EnemySpawnDataProxy {
    std::string key;
    Engine::Vector3 position{0.0f};
    Engine::Vector3 size{0.0f};
    Engine::Vector3 scale{0.0f};
    std::optional<Enemies::EnemyArchetype> archetype;
    int32_t weaponTier = 0;
    float rotation = 0.0f;
    int32_t amount = 0;
    double damage = 0.0;
    double attackRange = 0.0;
    double aggroRange = 0.0;
    double hp = 0.0;
    double regen = 0.0;
    int64_t cooldown = 0;
    bool cooldownPerEach = false;
    bool withoutHpBar = false;
    bool quest = false;
    bool boss = false;
    bool special = false;
    bool showTimer = false;
    bool autoTarget = false;
    bool notOverride = false;
    int32_t district = 0;
    std::vector<GameResources::ResourceData> drop;
    std::string view;
    float optimumTime = 0.0f;
    float averageTime = 0.0f;
    float difficult = 0.0f;
    float firstTime = 0.0f;
    bool skip = false;
    bool isStationary = false;
    int64_t cooldownDailyKillIncrement = 0;
    bool hasGuards = false;
    std::vector<std::string> guardingSpawners;

    // The stats of one enemy of this record, its damage and health scaled (scripted fights).
    Enemies::EnemyStats GetStats(double damageMultiplier, double healthMultiplier) const;

    // Designer tools over the progression timeline.
    void SetDefault(std::span<const Simulation::SimulationStepData> steps, int32_t districtIndex);
    // Damage, health and money drop for the point of the timeline this spawn is meant for. Nothing
    // changes without timeline steps.
    void Balance(std::span<const Simulation::SimulationStepData> steps);

    // Every field of the record by its name; "key" is required, the others default to 0, false or empty.
    // Negative amounts are refused, and so is a cooldown below 1 second unless the record is skipped.
    static EnemySpawnDataProxy Read(const Engine::AssetNode& node);
};

// The spawns of one district.
struct DistrictSpawnDataProxy {
    std::string key;
    // The district's number.
    int32_t i = 0;
    Engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    std::vector<EnemySpawnDataProxy> enemySpawnsData;

    // {"key"?, "i", "color"?, "enemySpawnsData": [record]}.
    static DistrictSpawnDataProxy Read(const Engine::AssetNode& node);
};

// One drop entry {key, value} of the designer data; a negative value is refused.
GameResources::ResourceData ReadDrop(const Engine::AssetNode& node);

}  // namespace Orvane::Features::Location
