#include "Features/EnemyDeath/Private/KillConsoleCommands.h"

#include <string>
#include <vector>

#include <fmt/format.h>

#include "Core/Commands/Command.h"
#include "Core/Context/ConsoleOwner.h"
#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Console/Console.h"
#include "Engine/Text/Printable.h"
#include "Features/AiBehaviour/EnemySpawning.h"
#include "Features/Enemies/EnemyCore.h"
#include "Features/Enemies/EnemySpawnModel.h"
#include "Features/EnemyDeath/EnemyDeathPayout.h"
#include "Game/ConsoleNumbers.h"

namespace Orvane::Features::EnemyDeath {

namespace {

using Engine::Console;
using Engine::ConsoleError;
using Driven = Core::ConsoleOwner<EnemyDeathSubsystem>;

constexpr const char* Commands[] = {"kill"};

std::vector<Enemies::EnemyCore*> Living(const Enemies::EnemySpawnModel& spawner) {
    std::vector<Enemies::EnemyCore*> living;
    for (Enemies::EnemyCore* enemy : spawner.instances)
        if (enemy != nullptr && !enemy->inDeath && enemy->Health() > 0.0)
            living.push_back(enemy);
    return living;
}

void Kill(Console& console, EnemyDeathSubsystem&, Core::GameContext& ctx,
          const Console::Arguments& arguments) {
    const int32_t count = Game::ParseCount(arguments.words[0], 1, 100, "kills");
    const std::string& key = arguments.words[1];
    Enemies::EnemySpawnModel* spawner = nullptr;
    if (!Core::TryGet(ctx.GetKeyBin<Enemies::EnemySpawnModel*>(), Core::StringHash(key), spawner) ||
        spawner == nullptr || spawner->staticData == nullptr)
        throw ConsoleError("there is no spawner '" + std::string(Engine::Printable(key)) + "'");
    if (spawner->staticData->archetype == nullptr)
        throw ConsoleError("spawner '" + std::string(Engine::Printable(key)) + "' has no archetype");
    std::vector<Enemies::EnemyCore*> living = Living(*spawner);
    while (static_cast<int32_t>(living.size()) < count) {
        const std::size_t before = spawner->instances.size();
        ++spawner->amount;
        Core::ExecuteImmediate(ctx, AiBehaviour::BuildSpawnCommand(ctx, *spawner));
        if (spawner->instances.size() == before)
            throw ConsoleError("spawner '" + key + "' made no enemy");
        living = Living(*spawner);
    }
    for (int32_t i = 0; i < count; ++i) {
        Enemies::EnemyCore& enemy = *living[static_cast<std::size_t>(i)];
        enemy.ApplyDamage(enemy.Health());
        enemy.ApplyDamage(ctx);
    }
    console.Print(fmt::format("{} enemies of {} take a fatal hit", count, key));
}

}  // namespace

void KillConsoleCommands::Add(EnemyDeathSubsystem& owner, Core::GameContext& ctx) {
    Driven::Attach(owner, ctx);
    Console::Current().AddCommand("kill", "N SPAWNER_KEY: N enemies of that spawner die as if shot", 2, 2,
                                  Driven::Guarded("the game has no enemies", &Kill));
}

void KillConsoleCommands::Remove(const EnemyDeathSubsystem& owner) {
    Driven::Detach(owner, Commands);
}

}  // namespace Orvane::Features::EnemyDeath
