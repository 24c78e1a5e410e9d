#pragma once

#include <cstdint>

#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"
#include "Engine/Math/Vector.h"
#include "Features/Enemies/EnemyCommands.h"

namespace Orvane::Engine {
class AssetNode;
}
namespace Orvane::Features::Enemies {
class EnemySpawnModel;
}

namespace Orvane::Features::AiBehaviour {

// A point of the spawn area: x and z uniform within half the size either side, y the centre's.
Engine::Vector3 GetFreePoint(const Engine::Vector3& position, const Engine::Vector3& size);

// The command a city spawner sends for its next enemy.
Enemies::SpawnEnemyCommand BuildSpawnCommand(Core::GameContext& ctx, Enemies::EnemySpawnModel& spawner);

// Brings enemies into the world: a pooled core dressed for the command, with its health bar, its brain
// and its place among the enemies.
class EnemySpawnSubsystem final : public Core::CommandRunnerSubsystem<Enemies::SpawnEnemyCommand> {
public:
    void Run(Enemies::SpawnEnemyCommand command, Core::GameContext& ctx) override;
};

// Takes enemies out of the world again and returns their parts.
class EnemyDestroySubsystem final : public Core::CommandRunnerSubsystem<Enemies::DestroyEnemyCommand> {
public:
    void Run(Enemies::DestroyEnemyCommand command, Core::GameContext& ctx) override;
};

// Spawns the enemies of spawners near the camera, a few a frame, and clears away those of spawners far
// from it; keeps the timer bars over empty spawners.
class EnemySpawnTrackSystem final : public Core::Subsystem<>, public Core::IAwake, public Core::IUpdate {
public:
    // Most spawns per camera per frame.
    int32_t instancesPerFrame = 1;
    // Squared horizontal distance from the camera within which spawners spawn (less 100) and beyond
    // which (plus 100) their enemies go.
    float distanceToSpawn = 3600.0f;
    int32_t currentInstances = 0;

    void ReadData(const Engine::AssetNode& node);
    void OnAwake(Core::GameContext& ctx) override;
    void OnUpdate(const Core::UpdateVars& vars) override;
};

// Shows a spawner's minimap marker while its saved group has members and hides it while it has none;
// gives the marker first when the minimap came after start-up.
void UpdateSpawnMarker(Core::GameContext& ctx, Enemies::EnemySpawnModel& spawner);

// Removes every live enemy of the spawner at once, without a kill.
void ClearSpawner(Core::GameContext& ctx, Enemies::EnemySpawnModel& spawner);

}  // namespace Orvane::Features::AiBehaviour
