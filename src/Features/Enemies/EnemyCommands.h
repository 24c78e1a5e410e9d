#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Core/Commands/Command.h"
#include "Core/Stats/Stat.h"
#include "Core/Utils/IntHashMap.h"
#include "Engine/Math/Vector.h"

namespace Orvane::Core {
class GameContext;
}
namespace Orvane::Features::AI {
class AiBrain;
}
namespace Orvane::Features::GameReward {
class ISpecialDropProvider;
}
namespace Orvane::Features::Items {
class ItemStaticData;
}

namespace Orvane::Features::Enemies {

class EnemyCore;
class IEnemySpawn;
struct PatrolData;

// The pictograms an enemy can have on the minimap.
enum class EnemyPictogram : int32_t { Enemy = 0, Resource = 1 };

// Brings one enemy into the world. Spawners build it from their config; missions, bosses and the mansion
// build their own.
struct SpawnEnemyCommand : Core::ICommand {
    // Starting health and the health bar's maximum.
    double health = 0.0;
    // Centre of the spawn area; the enemy's spawn point.
    Engine::Vector3 position{0.0f};
    // Key of the body's looks.
    std::string key;
    // Key of the weapon; empty for bare hands.
    std::string gun;
    // The weapon's numbers (enemy weapons live in their archetypes, not among the player's items).
    const Items::ItemStaticData* weapon = nullptr;
    // Bare hands hit with this; armed enemies take the Damage stat of `stats`.
    double damage = 0.0;
    double ms = 0.0;
    // How far the enemy shoots.
    double attackRange = 0.0;
    const PatrolData* patrolData = nullptr;
    AI::AiBrain* brain = nullptr;
    bool withoutHpBar = false;
    // The city spawner's key; empty for enemies of other features.
    std::string spawnKey;
    // Extent (x, z) of the spawn area.
    Engine::Vector3 size{0.0f};
    // Shared with the spawner, not copied.
    Core::IntHashMap<Core::Stat*>* stats = nullptr;
    // Awareness radius.
    double aggroRange = 0.0;
    bool boss = false;
    bool autoTarget = false;
    // Body scale; the zero vector means 1.
    Engine::Vector3 scale{0.0f};
    IEnemySpawn* spawn = nullptr;
    bool special = false;
    bool forceRecruit = false;
    bool isDummy = false;
    // Initial facing; identity without one.
    std::optional<Engine::Vector3> lookDirection;
    std::optional<EnemyPictogram> overridePictogramType;
    GameReward::ISpecialDropProvider* specialDrop = nullptr;
    // Keys of the spawners whose enemies guard this one; none for an unguarded enemy.
    std::optional<std::vector<std::string>> guardsSpawners;
};

// Takes an enemy out of the world and returns every pooled part of it.
struct DestroyEnemyCommand : Core::ICommand {
    EnemyCore* enemyCore = nullptr;
};

// A patrol route.
struct PatrolData {
    std::vector<Engine::Vector3> points;
};

// Told when an enemy is killed, before its body lies down: where it fell and who spawned it.
class IEnemyDeathListener {
public:
    virtual ~IEnemyDeathListener() = default;
    virtual void OnEnemyDied(Core::GameContext& ctx, EnemyCore& enemy, IEnemySpawn* spawn,
                             const std::string& spawnKey, const Engine::Vector3& position) = 0;
};

// Tells every listener of the game's bin of IEnemyDeathListener.
void AnnounceEnemyDeath(Core::GameContext& ctx, EnemyCore& enemy);

}  // namespace Orvane::Features::Enemies
