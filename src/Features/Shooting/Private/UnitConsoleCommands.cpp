/*
 * Adds console commands that spawn dummies and enemies, land single hits and print combat numbers.
 * AddUnitConsoleCommands stores the game context in a runtime slot, and the command lambdas fetch
 * that slot on every call instead of capturing anything. Dummies made by "spawn dummy" are
 * remembered there, and "hit" and "print unit" find them again by number. Bad input or a missing
 * object is mostly reported by throwing ConsoleError before anything is changed.
 * RemoveUnitConsoleCommands empties the slot and takes the commands away again.
 */
#include "Features/Shooting/Private/UnitConsoleCommands.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/Pools/ComponentPool.h"
#include "Core/Stats/StatExtensions.h"
#include "Core/Utils/FloatExtension.h"
#include "Engine/Console/Console.h"
#include "Engine/Math/Vector.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Scene/Handle.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Text/Printable.h"
#include "Features/Character/CharacterCore.h"
#include "Features/Enemies/EnemyCore.h"
#include "Features/Shooting/ApplyDamage.h"
#include "Features/Shooting/Private/PlayerAimSubsystem.h"
#include "Features/Shooting/Private/TrainingDummy.h"
#include "Game/StatusEffectsContainer.h"

namespace Orvane::Features::Shooting {

using Character::CharacterCore;
using Character::UnitCore;

namespace {

using Engine::Console;
using Engine::ConsoleError;

// RemoveUnitConsoleCommands walks this list, so it has to match the names added in
// AddUnitConsoleCommands. A command missing here would stay in the console after the slot is
// emptied and would then find a null ctx.
constexpr const char* Commands[] = {"print unit", "spawn enemy", "spawn dummy", "hit"};

// The state behind the commands. Entries in dummies are not erased when a dummy disappears, so the
// numbers of the others do not shift; the handle of a lost one just yields null.
struct Driven {
    Core::GameContext* ctx = nullptr;
    int32_t spawned = 0;
    // Numbered from 1 in spawn order.
    std::vector<Engine::Handle<Enemies::EnemyCore>> dummies;
};

// Takes the first character in the bin, or null when the bin is empty, which callers have to
// check.
CharacterCore* TheCharacter(Core::GameContext& ctx) {
    const Core::Bin<CharacterCore*>& characters = ctx.GetBin<CharacterCore*>();
    return characters.elems.length > 0 ? characters.elems.data[0] : nullptr;
}

// Turns a typed number into a living dummy or throws. The empty list is handled first because the
// allowed range would otherwise be 1 to 0. With three dummies the range is 1 to 3, and "2" reads
// index 1.
Enemies::EnemyCore& Dummy(Driven& driven, const std::string& word) {
    if (driven.dummies.empty())
        throw ConsoleError(fmt::format("there is no dummy '{}': none was spawned (spawn dummy X Z)",
                                       Engine::Printable(word)));
    const int32_t id = Engine::ReadWholeNumber(word, 1, static_cast<int32_t>(driven.dummies.size()), "dummy");
    Enemies::EnemyCore* dummy = driven.dummies[static_cast<size_t>(id - 1)].Get();
    if (dummy == nullptr)
        throw ConsoleError(fmt::format("dummy {} is gone", id));
    return *dummy;
}

// Health, damage and stats as the game shows them.
std::string Number(double value) {
    return Core::FloatExtension::Format(value);
}

// Lists the effects as "key 5 s, key", leaving out the time for an infinite one. A unit without a
// container and one with an empty container both read as "none".
std::string Effects(UnitCore& unit) {
    StatusEffects::StatusEffectsContainer* statuses = unit.Statuses();
    if (statuses == nullptr || statuses->EnumerateAll().empty())
        return "none";
    std::string text;
    for (const auto& model : statuses->EnumerateAll()) {
        if (!text.empty())
            text += ", ";
        text += model->Key();
        if (!model->IsInfinite())
            text += fmt::format(" {:g} s", model->duration);
    }
    return text;
}

void PrintDummy(Driven& driven, Console& console, const std::string& word) {
    Enemies::EnemyCore& unit = Dummy(driven, word);
    std::string stats;
    // Going through the type numbers, not the map, prints the stats in the same order for every
    // dummy. Types the map lacks are skipped.
    for (int32_t type = 0; type < Core::statTypeCount; ++type) {
        Core::Stat* stat = nullptr;
        if (unit.stats == nullptr || !Core::TryGetValue(*unit.stats, type, stat) || stat == nullptr)
            continue;
        // Each stat brings its own leading space, which is why the format below has none after
        // "stats".
        stats += ' ';
        stats += Core::GetName(static_cast<Core::StatType>(type));
        stats += ' ';
        stats += Number(stat->Value());
    }
    std::string watch;
    if (const auto* dummy = unit.gameObject().GetComponent<TrainingDummy>(); dummy != nullptr && dummy->cone)
        watch = fmt::format(", cone sees {} ({}, {} triangles)", dummy->cone->visibleTargets.size(),
                            dummy->cone->visibleTargets.empty() ? "normal" : "active",
                            dummy->cone->triangles.size() / 3);
    console.Print(fmt::format("unit {}: health {}, damage taken {}, stats{}, effects {}{}", word,
                              Number(unit.Health()), Number(unit.LastAttackDamage), stats, Effects(unit),
                              watch));
}

// The command is registered with exactly two arguments, so both words are present. The dummy is
// placed at height 0, and its number is the list's size after it was added: the first one is 1.
void SpawnDummy(Driven& driven, Console& console, const Console::Arguments& arguments) {
    const float x = Engine::ReadCoordinate(arguments.words[0]);
    const float z = Engine::ReadCoordinate(arguments.words[1]);
    TrainingDummy* dummy = TrainingDummy::Spawn(*driven.ctx, {x, 0.0f, z});
    driven.dummies.emplace_back(dummy->unit);
    console.Print(fmt::format("dummy {} at ({:g}, 0, {:g}), health {}", driven.dummies.size(), x, z,
                              Number(dummy->unit->Health())));
}

// One hit of the player on a dummy, or of the latest dummy on the player, resolved by the damage rules
// with DAMAGE in place of the rolled damage.
void Hit(Driven& driven, Console& console, const Console::Arguments& arguments) {
    const std::string& word = arguments.words[0];
    const double damage = Engine::ReadNumber(arguments.words[1]);
    // Negated so that NaN is refused along with zero and negative values.
    if (!(damage > 0.0))
        throw ConsoleError("the damage must be above 0");
    // Needed for both directions of the hit, since the character is either the source or the
    // target.
    CharacterCore* character = TheCharacter(*driven.ctx);
    if (character == nullptr)
        throw ConsoleError("no character");
    ApplyDamageCommand command;
    command.overrideDamage = damage;
    std::string name;
    if (word == "player") {
        Enemies::EnemyCore* attacker = nullptr;
        // Searches from the newest dummy back and stops at the first that still exists: if 3 of 3
        // is gone, dummy 2 strikes.
        for (auto it = driven.dummies.rbegin(); it != driven.dummies.rend() && attacker == nullptr; ++it)
            attacker = it->Get();
        if (attacker == nullptr)
            throw ConsoleError("no dummy to hit the player");
        command.source = attacker;
        command.target = character;
        name = "player";
    } else {
        command.source = character;
        // Throws on an unknown or lost dummy, so Resolve is not reached.
        command.target = &Dummy(driven, word);
        name = "dummy " + word;
    }
    const ResolvedHit hit = ApplyDamageSubsystem::Resolve(command, *driven.ctx);
    const UnitCore& target = *command.target.Get();
    // A miss is tested before a block, so a hit flagged as both is reported as a miss. Health is
    // read after Resolve has returned.
    if (hit.evaded)
        console.Print(fmt::format("hit {}: miss, health {}", name, Number(target.Health())));
    else if (hit.blocked)
        console.Print(fmt::format("hit {}: blocked, health {}", name, Number(target.Health())));
    else
        console.Print(fmt::format("hit {}: {}{}, health {}", name, Number(hit.damage),
                                  hit.critical ? " critical" : "", Number(target.Health())));
}

void PrintUnit(Core::GameContext& ctx, Console& console) {
    CharacterCore* character = TheCharacter(ctx);
    if (character == nullptr) {
        // Having no character is an ordinary answer here, whereas Hit treats it as an error.
        console.Print("unit: no character");
        return;
    }
    CharacterCore& unit = *character;
    // A number the player's map must hold but does not is shown as missing rather than ending the line.
    const auto shown = [&unit](double (UnitCore::*read)() const) {
        try {
            // Calls the getter through a member pointer, so one handler serves the three reads
            // below. Only std::out_of_range becomes "missing"; other exceptions still end the
            // command.
            return Number((unit.*read)());
        } catch (const std::out_of_range&) {
            return std::string("missing");
        }
    };
    console.Print(fmt::format(
        "unit: health {}, range {} ({} unbuffed), rate {}, projectiles {}, "
        "resistance {}, evasion {}, {}, bullets {}, effects {}, weapon {}",
        Number(unit.Health()), shown(&UnitCore::AttackRange), shown(&UnitCore::AttackRangeWithoutBuffs),
        shown(&UnitCore::AttackRate), unit.ProjectilesPerShot(), Number(unit.ResistancePercent()),
        Number(unit.EvasionChance()), unit.isReload ? "reloading" : "ready", unit.bullets, Effects(unit),
        Game::WeaponTypeToTag(unit.Weapon.type)));
}

void SpawnEnemy(Driven& driven, Console& console, const Console::Arguments& arguments) {
    const float x = Engine::ReadCoordinate(arguments.words[0]);
    const float z = Engine::ReadCoordinate(arguments.words[1]);
    auto* pool = driven.ctx->Get<Core::ComponentPool<Enemies::EnemyCore>>();
    // An empty pool is refused as well as an absent one, since there would be no loaded enemy to
    // take.
    if (pool == nullptr || pool->loaded.empty())
        throw ConsoleError("the enemies have no pool yet");
    // A new copy is made where it stands: made at the pool's root and moved after, every copy would first
    // join the collision tree at one point, where each insertion walks all the others.
    Core::Get(*pool, Engine::Vector3{x, 0.0f, z}, Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f), *driven.ctx);
    // Counts separately from the dummies and serves only the message: "hit" and "print unit" do
    // not accept this number.
    ++driven.spawned;
    console.Print(fmt::format("enemy {} at ({:g}, 0, {:g})", driven.spawned, x, z));
}

}  // namespace

// Assigning a fresh Driven drops earlier dummies and restarts both counts. The context is kept by
// address, so RemoveUnitConsoleCommands has to be called before it goes away.
void AddUnitConsoleCommands(Core::GameContext& ctx) {
    Engine::Runtime::Slot<Driven>() = Driven{&ctx};
    Console& console = Console::Current();
    console.AddCommand("print unit", "[ID]: prints the character's combat numbers, or a dummy's", 0, 1,
                       [](Console& c, const Console::Arguments& a) {
                           Driven& driven = Engine::Runtime::Slot<Driven>();
                           if (a.words.empty())
                               PrintUnit(*driven.ctx, c);
                           else
                               PrintDummy(driven, c, a.words[0]);
                       });
    console.AddCommand(
        "spawn dummy", "X Z: places a training dummy", 2, 2,
        [](Console& c, const Console::Arguments& a) { SpawnDummy(Engine::Runtime::Slot<Driven>(), c, a); });
    console.AddCommand(
        "hit", "ID|player DAMAGE: the character hits a dummy, or the latest dummy the player", 2, 2,
        [](Console& c, const Console::Arguments& a) { Hit(Engine::Runtime::Slot<Driven>(), c, a); });
    console.AddCommand(
        "spawn enemy", "X Z: places an enemy from its pool", 2, 2,
        [](Console& c, const Console::Arguments& a) { SpawnEnemy(Engine::Runtime::Slot<Driven>(), c, a); });
}

void RemoveUnitConsoleCommands(const Core::GameContext& ctx) {
    // The runtime is tested first, so the slot is not touched without one. Comparing contexts
    // keeps the end of an old context from removing commands that a newer one has since taken
    // over.
    if (Engine::Runtime::TryCurrent() == nullptr || Engine::Runtime::Slot<Driven>().ctx != &ctx)
        return;
    Engine::Runtime::Slot<Driven>() = Driven{};
    for (const char* name : Commands)
        Console::Current().RemoveCommand(name);
}

}  // namespace Orvane::Features::Shooting
