/*
 * Backs two console commands that bring about enemy deaths on demand. Both resolve the spawner
 * from its key, make enemies through SpawnOne where needed and then hit them through FatalHit, so
 * the rewards come from the ordinary death handling rather than from here. An unknown spawner or a
 * failed spawn ends the command with a ConsoleError. Add attaches the owning subsystem before it
 * registers the handlers, and Remove detaches it with the command names.
 */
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
#include "Features/AI/AiBrain.h"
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

// Remove passes these names to Detach, so a command registered in Add has to be listed here too.
constexpr const char* Commands[] = {"kill", "recruit"};
// The brain of enemies that join the crew when beaten.
constexpr const char* RecruitBrain = "Recruit";

// Enemies already dying or without health are left out, so Kill doesn't spend a hit on them. The
// pointers are a snapshot and aren't owned.
std::vector<Enemies::EnemyCore*> Living(const Enemies::EnemySpawnModel& spawner) {
    std::vector<Enemies::EnemyCore*> living;
    for (Enemies::EnemyCore* enemy : spawner.instances)
        if (enemy != nullptr && !enemy->inDeath && enemy->Health() > 0.0)
            living.push_back(enemy);
    return living;
}

// The returned spawner has both static data and an archetype, so callers don't check for them
// again.
Enemies::EnemySpawnModel& SpawnerOf(Core::GameContext& ctx, const std::string& key) {
    Enemies::EnemySpawnModel* spawner = nullptr;
    if (!Core::TryGet(ctx.GetKeyBin<Enemies::EnemySpawnModel*>(), Core::StringHash(key), spawner) ||
        spawner == nullptr || spawner->staticData == nullptr)
        throw ConsoleError("there is no spawner '" + std::string(Engine::Printable(key)) + "'");
    if (spawner->staticData->archetype == nullptr)
        throw ConsoleError("spawner '" + std::string(Engine::Printable(key)) + "' has no archetype");
    return *spawner;
}

// One more enemy of the spawner, as its own spawning makes it, changed by `adjust` before it comes.
template <class Adjust>
void SpawnOne(Core::GameContext& ctx, Enemies::EnemySpawnModel& spawner, const std::string& key, Adjust adjust) {
    // The instance count before and after tells whether the command made an enemy. Without the
    // throw, Kill's loop could go on asking for enemies forever when spawns fail.
    const std::size_t before = spawner.instances.size();
    ++spawner.amount;
    Enemies::SpawnEnemyCommand command = AiBehaviour::BuildSpawnCommand(ctx, spawner);
    adjust(command);
    Core::ExecuteImmediate(ctx, std::move(command));
    if (spawner.instances.size() == before)
        throw ConsoleError("spawner '" + key + "' made no enemy");
}

void FatalHit(Core::GameContext& ctx, Enemies::EnemyCore& enemy) {
    // The damage is the enemy's whole current health, such as 340 for an enemy at 340.
    enemy.ApplyDamage(enemy.Health());
    enemy.ApplyDamage(ctx);
}

void Kill(Console& console, EnemyDeathSubsystem&, Core::GameContext& ctx,
          const Console::Arguments& arguments) {
    const int32_t count = Game::ParseCount(arguments.words[0], 1, 100, "kills");
    const std::string& key = arguments.words[1];
    Enemies::EnemySpawnModel& spawner = SpawnerOf(ctx, key);
    std::vector<Enemies::EnemyCore*> living = Living(spawner);
    // Enemies already standing count first: for a count of 5 with 3 living, two more are spawned.
    // The list is rebuilt after each spawn because it doesn't follow the spawner's instances.
    while (static_cast<int32_t>(living.size()) < count) {
        SpawnOne(ctx, spawner, key, [](Enemies::SpawnEnemyCommand&) {});
        living = Living(spawner);
    }
    for (int32_t i = 0; i < count; ++i)
        FatalHit(ctx, *living[static_cast<std::size_t>(i)]);
    console.Print(fmt::format("{} enemies of {} take a fatal hit", count, key));
}

// New enemies of the spawner that would join the crew, beaten at once: they fall and offer to join.
void Recruit(Console& console, EnemyDeathSubsystem&, Core::GameContext& ctx,
             const Console::Arguments& arguments) {
    const int32_t count = Game::ParseCount(arguments.words[0], 1, 20, "recruits");
    const std::string& key = arguments.words[1];
    Enemies::EnemySpawnModel& spawner = SpawnerOf(ctx, key);
    // Looked up before the loop, so a missing brain fails before anything is spawned.
    AI::AiBrain* brain = AI::FindBrain(ctx, RecruitBrain);
    if (brain == nullptr)
        throw ConsoleError("the game has no recruits' brain");
    for (int32_t i = 0; i < count; ++i) {
        SpawnOne(ctx, spawner, key, [brain](Enemies::SpawnEnemyCommand& command) {
            command.brain = brain;
            command.forceRecruit = true;
        });
        // Relies on a new instance going to the end of the list; SpawnOne has already thrown if
        // the list didn't change size.
        FatalHit(ctx, *spawner.instances.back());
    }
    console.Print(fmt::format("{} enemies of {} fall and may join the crew", count, key));
}

}  // namespace

void KillConsoleCommands::Add(EnemyDeathSubsystem& owner, Core::GameContext& ctx) {
    Driven::Attach(owner, ctx);
    Console::Current().AddCommand("kill", "N SPAWNER_KEY: N enemies of that spawner die as if shot", 2, 2,
                                  Driven::Guarded("the game has no enemies", &Kill));
    Console::Current().AddCommand("recruit", "N SPAWNER_KEY: N new enemies of that spawner fall, ready to join the crew",
                                  2, 2, Driven::Guarded("the game has no enemies", &Recruit));
}

void KillConsoleCommands::Remove(const EnemyDeathSubsystem& owner) {
    Driven::Detach(owner, Commands);
}

}  // namespace Orvane::Features::EnemyDeath
