#pragma once

#include <memory>
#include <vector>

#include "Core/Commands/Command.h"
#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Core/Context/Publications.h"
#include "Features/Enemies/EnemySpawnCore.h"

namespace Orvane::Features::Enemies {

class EnemySpawnRepository;

// Start-up: the spawner repository is taken from the game.
struct EnemySpawnRepoCommand : Core::ICommand {};

class EnemySpawnRepoCommandRunner final : public Core::CommandRunnerSubsystem<EnemySpawnRepoCommand> {
public:
    EnemySpawnRepository* repository = nullptr;

    void Run(EnemySpawnRepoCommand command, Core::GameContext& ctx) override;
};

// Start-up: every spawner of the spawner bin is made ready: it gets its anchor on the minimap, and the
// spawners that the minimap shows (special ones, and those that drop item tokens) are marked as having a
// map element, given at once when a minimap is there (else by the track system once one is).
struct EnemySpawnsInitializeCommand : Core::ICommand {};

class EnemySpawnsInitializeCommandRunner final
    : public Core::CommandRunnerSubsystem<EnemySpawnsInitializeCommand> {
public:
    void Run(EnemySpawnsInitializeCommand command, Core::GameContext& ctx) override;
    void Dispose() override;

private:
    Core::GameContext* ctx_ = nullptr;
    std::vector<std::unique_ptr<EnemySpawnCore>> cores_;
    Core::Publications publications_;
};

// The anchor of the spawner `key`; nullptr before start-up made it.
EnemySpawnCore* FindSpawnCore(Core::GameContext& ctx, const std::string& key);
// A marked spawner's anchor gets its marker once a minimap shows; true when the minimap holds it.
bool EnsureSpawnMarker(Core::GameContext& ctx, EnemySpawnCore& core);

}  // namespace Orvane::Features::Enemies
