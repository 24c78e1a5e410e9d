#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Providers/StaticData.h"
#include "Engine/Math/Vector.h"
#include "Features/GameResources/ResourceData.h"

namespace Orvane::Features::Enemies {

struct EnemyArchetype;

// One spawner of the city, keyed by `key` (also the key of its save node).
class EnemySpawnConfig final : public Core::StaticData<> {
public:
    std::string key;
    Engine::Vector3 position{0.0f};
    std::string view;
    int32_t amount = 0;
    double damage = 0.0;
    double attackRange = 0.0;
    double hp = 0.0;
    int64_t cooldown = 0;
    int64_t cooldownDailyKillIncrement = 0;
    bool cooldownPerEach = false;
    bool withoutHpBar = false;
    std::vector<GameResources::ResourceData> drop;
    // Owned by the designer record the config was made from; nullptr for none.
    const EnemyArchetype* archetype = nullptr;
    Engine::Vector3 size{0.0f};
    double regen = 0.0;
    double aggroRange = 0.0;
    bool isStationary = false;
    int32_t weaponTier = 0;
    bool quest = false;
    bool boss = false;
    bool autoTarget = false;
    int32_t district = 0;
    Engine::Vector3 scale{0.0f};
    bool special = false;
    bool showTimer = false;
    float optimumTime = 0.0f;
    bool isDummy = false;
    std::vector<std::string> guardingSpawners;

    std::string_view Key() const override { return key; }
};

}  // namespace Orvane::Features::Enemies
