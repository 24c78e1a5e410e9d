/*
 * Registers two console commands that work on one game context, and takes them off again.
 * AddUnitConsoleCommands stores the context in the runtime's Driven slot, and the capture-free
 * handlers look it up there at each call. One handler prints the first character's numbers, the
 * other takes an enemy from its pool and places it. Removal must come while that context still
 * exists, since the slot holds only a raw pointer to it.
 */
#include "Features/Character/UnitConsoleCommands.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/Pools/ComponentPool.h"
#include "Engine/Console/Console.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scene/Transform.h"
#include "Features/Character/CharacterCore.h"
#include "Features/Enemies/EnemyCore.h"

namespace Orvane::Features::Character {

namespace {

using Engine::Console;
using Engine::ConsoleError;

// Removal walks this list, so a command added below needs its exact name here too.
constexpr const char* Commands[] = {"print unit", "spawn enemy"};

struct Driven {
    Core::GameContext* ctx = nullptr;
    // Raised before it is printed, so the first enemy is number 1; a new registration starts again
    // from 0.
    int32_t spawned = 0;
};

void PrintUnit(Core::GameContext& ctx, Console& console) {
    const Core::Bin<CharacterCore*>& characters = ctx.GetBin<CharacterCore*>();
    if (characters.elems.length == 0) {
        console.Print("unit: no character");
        return;
    }
    const CharacterCore& unit = *characters.elems.data[0];
    // A number the player's map must hold but does not is shown as missing rather than ending the line.
    const auto shown = [&unit](double (UnitCore::*read)() const) {
        try {
            return fmt::format("{:g}", (unit.*read)());
        } catch (const std::out_of_range&) {
            return std::string("missing");
        }
    };
    // EvasionChance reads a missing stat as 0 and takes 1 off, so it then prints -1, while a
    // stored 1.2 prints 0.2.
    console.Print(
        fmt::format("unit: health {:g}, range {} ({} unbuffed), rate {}, projectiles {}, "
                    "resistance {:g}, evasion {:g}, {}, bullets {}",
                    unit.Health(), shown(&UnitCore::AttackRange), shown(&UnitCore::AttackRangeWithoutBuffs),
                    shown(&UnitCore::AttackRate), unit.ProjectilesPerShot(), unit.ResistancePercent(),
                    unit.EvasionChance(), unit.isReload ? "reloading" : "ready", unit.bullets));
}

void SpawnEnemy(Driven& driven, Console& console, const Console::Arguments& arguments) {
    const auto x = static_cast<float>(Engine::ReadNumber(arguments.words[0]));
    const auto z = static_cast<float>(Engine::ReadNumber(arguments.words[1]));
    auto* pool = driven.ctx->Get<Core::ComponentPool<Enemies::EnemyCore>>();
    // Fails before anything is taken or counted, so a refused call leaves the numbering as it was.
    if (pool == nullptr || pool->loaded.empty())
        throw ConsoleError("the enemies have no pool yet");
    Enemies::EnemyCore* enemy = Core::Get(*pool, *driven.ctx);
    enemy->root->SetPosition({x, 0.0f, z});
    ++driven.spawned;
    console.Print(fmt::format("enemy {} at ({:g}, 0, {:g})", driven.spawned, x, z));
}

}  // namespace

void AddUnitConsoleCommands(Core::GameContext& ctx) {
    Engine::Runtime::Slot<Driven>() = Driven{&ctx};
    Console& console = Console::Current();
    console.AddCommand("print unit", 0, 0, [](Console& c, const Console::Arguments&) {
        PrintUnit(*Engine::Runtime::Slot<Driven>().ctx, c);
    });
    console.AddCommand("spawn enemy", 2, 2, [](Console& c, const Console::Arguments& a) {
        SpawnEnemy(Engine::Runtime::Slot<Driven>(), c, a);
    });
}

void RemoveUnitConsoleCommands(const Core::GameContext& ctx) {
    // A removal for another context changes nothing, so tearing down an older one leaves a newer
    // registration in place. The runtime is checked first because the slot lives in it.
    if (Engine::Runtime::TryCurrent() == nullptr || Engine::Runtime::Slot<Driven>().ctx != &ctx)
        return;
    Engine::Runtime::Slot<Driven>() = Driven{};
    for (const char* name : Commands)
        Console::Current().RemoveCommand(name);
}

}  // namespace Orvane::Features::Character
