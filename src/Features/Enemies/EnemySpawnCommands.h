#pragma once

#include "Core/Commands/Command.h"
#include "Core/Commands/CommandRunnerSubsystem.h"

namespace Orvane::Features::Enemies {

class EnemySpawnRepository;

// Start-up: the spawner repository is taken from the game.
struct EnemySpawnRepoCommand : Core::ICommand {};

class EnemySpawnRepoCommandRunner final : public Core::CommandRunnerSubsystem<EnemySpawnRepoCommand> {
public:
    EnemySpawnRepository* repository = nullptr;

    void Run(EnemySpawnRepoCommand command, Core::GameContext& ctx) override;
};

// Start-up: every spawner of the spawner bin is made ready. Spawners that the minimap shows (special
// ones, and those that drop item tokens) are marked as having a map element.
struct EnemySpawnsInitializeCommand : Core::ICommand {};

class EnemySpawnsInitializeCommandRunner final
    : public Core::CommandRunnerSubsystem<EnemySpawnsInitializeCommand> {
public:
    void Run(EnemySpawnsInitializeCommand command, Core::GameContext& ctx) override;
};

}  // namespace Orvane::Features::Enemies
