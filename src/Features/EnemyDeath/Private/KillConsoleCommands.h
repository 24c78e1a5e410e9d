#pragma once

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::EnemyDeath {

class EnemyDeathSubsystem;

// `kill N SPAWNER_KEY`: N enemies of that spawner (spawned first where too few stand) take a fatal hit,
// so that they die as shot enemies do and pay on the frames that follow.
class KillConsoleCommands {
public:
    KillConsoleCommands() = delete;

    static void Add(EnemyDeathSubsystem& owner, Core::GameContext& ctx);
    static void Remove(const EnemyDeathSubsystem& owner);
};

}  // namespace Orvane::Features::EnemyDeath
