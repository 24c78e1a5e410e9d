/*
 * Keeps a fixed-size ring of recent enemy events and offers console commands that list enemies,
 * describe a spawner, spawn one enemy by hand or print the events. Game code records through the
 * free function, which looks the timeline up in the game context. The console subsystem owns the
 * timeline, publishes it there on awake and withdraws it on dispose; events outside that span are
 * dropped. Command errors are thrown as ConsoleError.
 */
#include "Features/AiBehaviour/EnemyTimeline.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include <fmt/format.h>

#include "Core/Context/ConsoleOwner.h"
#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/FrameLoop/UpdateVars.h"
#include "Core/Utils/FloatExtension.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Clock.h"
#include "Engine/Console/Console.h"
#include "Engine/Text/Printable.h"
#include "Engine/Time.h"
#include "Features/AI/AiBrain.h"
#include "Features/AiBehaviour/EnemySpawning.h"
#include "Features/AiBehaviour/Private/Steering.h"
#include "Features/Character/CharacterCore.h"
#include "Features/Enemies/EnemyCore.h"
#include "Features/Enemies/EnemySpawnModel.h"
#include "Features/Views/UnitView.h"
#include "Features/Views/WeaponView.h"
#include "Game/CheatVariables.h"

namespace Orvane::Features::AiBehaviour {

namespace {
using Engine::Console;
using Engine::ConsoleError;
using Owner = Core::ConsoleOwner<EnemyConsoleSubsystem>;

// Handed to Detach on dispose. The names must match those added in OnAwake, so a new command needs
// an entry here too.
constexpr const char* Commands[] = {"print enemies", "print spawner", "spawn", "print enemy events"};

std::string Number(double value) {
    return Core::FloatExtension::Format(value);
}

// The running action by its designer name, without "Action".
std::string StateOf(Enemies::EnemyCore& enemy) {
    // Death is tested first, so a dying enemy reads as dead whatever its brain last chose.
    if (enemy.inDeath)
        return "dead";
    AI::AiBrain* brain = enemy.brain;
    if (brain == nullptr)
        return "none";
    // The brain's context is looked up by unit id. A unit without one, or with a negative state,
    // has no running action.
    const AI::BrainContext* context = brain->Find(AI::UnitId(enemy));
    if (context == nullptr || context->state < 0)
        return "none";
    std::string name = brain->actionNames.at(static_cast<std::size_t>(context->state));
    // "ShootAction" becomes "Shoot". The length test leaves a name that is just "Action" whole
    // instead of empty.
    if (name.size() > 6 && name.ends_with("Action"))
        name.resize(name.size() - 6);
    return name;
}

// Spawners are filed under the hash of their key. An unknown key or a null entry throws, so
// callers can use the reference without a check.
Enemies::EnemySpawnModel& Spawner(Core::GameContext& ctx, const std::string& key) {
    Enemies::EnemySpawnModel* spawner = nullptr;
    if (!Core::TryGet(ctx.GetKeyBin<Enemies::EnemySpawnModel*>(), Core::StringHash(key), spawner) ||
        spawner == nullptr)
        throw ConsoleError(fmt::format("there is no spawner '{}'", Engine::Printable(key)));
    return *spawner;
}

// What the enemy is seen as: its body and weapon views, its minimap marker and a dummy's meter.
std::string LooksOf(const Enemies::EnemyCore& enemy) {
    // An enemy whose view key had no pool when it spawned shows up here as unseen.
    const Views::UnitView* body = enemy.unitView.Get();
    std::string looks = body != nullptr ? ", body " + body->key : ", unseen";
    if (const Views::WeaponView* weapon = enemy.weaponView.Get())
        looks += " holding " + weapon->key;
    if (enemy.onMap)
        looks += ", on the map";
    if (enemy.dummyBar.Get() != nullptr)
        looks += ", damage meter";
    return looks;
}

void PrintEnemies(Console& console, Core::GameContext& ctx) {
    const Core::Bin<Enemies::EnemyCore*>& enemies = ctx.GetBin<Enemies::EnemyCore*>();
    const Character::CharacterCore* player = FirstPlayer(ctx);
    std::string text = fmt::format("{} enemies", enemies.elems.length);
    for (int32_t i = 0; i < enemies.elems.length; ++i) {
        Enemies::EnemyCore& enemy = *enemies.elems.data[i];
        // The root is taken only here, since the helper returns a square: 3 units off in x and 4
        // in z prints 5, whatever the height. Without a player a dash stands in.
        const std::string distance =
            player != nullptr ? Number(std::sqrt(HorizontalSqr(enemy.Position(), player->Position()))) : "-";
        text += fmt::format("\n{} {}: state {}, health {}/{}, distance {}{}{}", i + 1,
                            enemy.spawnKey.empty() ? "-" : enemy.spawnKey, StateOf(enemy),
                            Number(enemy.Health()), Number(enemy.MaxHealth()), distance,
                            enemy.Aggressive() ? ", aggressive" : "", LooksOf(enemy));
    }
    console.Print(text);
}

// Only reads the spawner. The time printed comes from the cooldown alone, so 0 does not promise a
// spawn: the camera must also be near and ShouldSpawn must agree.
void PrintSpawner(Console& console, Core::GameContext& ctx, const std::string& key) {
    Enemies::EnemySpawnModel& spawner = Spawner(ctx, key);
    const Enemies::EnemySpawnConfig& config = *spawner.staticData;
    const Core::SpawnDataModel& saved = *spawner.data;
    int64_t cooldown = config.cooldown;
    // Each kill today lengthens the wait: a cooldown of 60 with an increment of 30 and 2 kills
    // makes 120.
    if (config.cooldownDailyKillIncrement > 0)
        cooldown += config.cooldownDailyKillIncrement * saved.dayKillCount->Value();
    const Inventory::CheatVariables& cheats = Inventory::CheatVariables::Current();
    const int64_t now = Core::FloatExtension::TotalSeconds(Engine::Clock::UtcNow(), cheats.addSeconds, cheats.addDays);
    // With a last spawn at 1000, a cooldown of 120 and the time at 1050, 70 seconds remain. An
    // overdue spawn would come out negative and is shown as 0.
    const int64_t next = std::max<int64_t>(0, saved.lastSpawn->Value() + cooldown - now);
    const char* marker = !spawner.HasMapElement ? ""
                         : spawner.HiddenOnMap  ? ", marker hidden"
                                                : ", marker shown";
    console.Print(fmt::format("spawner {}: live {}/{}, saved {}, kills today {}, next spawn in {} s{}",
                              config.key, spawner.amount, config.amount, saved.amount->Value(),
                              saved.dayKillCount->Value(), next, marker));
}

// Skips the distance and ShouldSpawn tests of the track system, so the live count can pass the
// configured amount. If the spawner lies beyond the clearing distance, the track system removes
// the enemy again when it next reaches that spawner.
void SpawnFrom(Console& console, Core::GameContext& ctx, const std::string& key) {
    Enemies::EnemySpawnModel& spawner = Spawner(ctx, key);
    if (spawner.staticData->archetype == nullptr)
        throw ConsoleError(fmt::format("spawner '{}' has no archetype", key));
    ++spawner.amount;
    Core::ExecuteImmediate(ctx, BuildSpawnCommand(ctx, spawner));
    console.Print(fmt::format("spawned an enemy of {}: live {}", key, spawner.amount));
}

void PrintEvents(Console& console, const EnemyTimeline& timeline) {
    std::string text = fmt::format("{} enemy events", timeline.Count());
    for (int32_t i = 0; i < timeline.Count(); ++i) {
        const EnemyTimeline::Entry& entry = timeline.At(i);
        // The number is the game object's instance id. Cores are pooled, so the same id can stand
        // for different enemies over time.
        text += fmt::format("\n{:.2f} {} {} #{}", entry.time, NameOf(entry.event), entry.spawnKey.data(),
                            entry.unit);
    }
    console.Print(text);
}
}  // namespace

// The question mark covers a value outside the enumeration. A new event needs its own case, or it
// prints as that.
std::string_view NameOf(EnemyEvent event) {
    switch (event) {
        case EnemyEvent::Spawned: return "spawned";
        case EnemyEvent::Respawned: return "respawned";
        case EnemyEvent::Aggro: return "aggro";
        case EnemyEvent::Chase: return "chase";
        case EnemyEvent::Shot: return "shot";
        case EnemyEvent::Died: return "died";
        case EnemyEvent::Cleared: return "cleared";
    }
    return "?";
}

// Writes into the next slot, which holds the oldest entry once the ring is full. The key is copied
// as text, so an entry stays readable after its enemy has gone back to the pool.
void EnemyTimeline::Record(EnemyEvent event, const Character::UnitCore& unit) {
    Entry& entry = entries_[static_cast<std::size_t>(next_)];
    entry.time = Engine::Time::time();
    entry.event = event;
    entry.unit = unit.gameObject().GetInstanceID();
    // Units that are not enemies, and enemies without a spawn key, are logged with a dash.
    const auto* enemy = dynamic_cast<const Enemies::EnemyCore*>(&unit);
    const std::string_view key =
        enemy != nullptr && !enemy->spawnKey.empty() ? std::string_view(enemy->spawnKey) : std::string_view("-");
    // Longer keys are cut to KeyLength characters. The terminator goes right after the copied
    // part, at most at index KeyLength, and overwrites what a longer earlier key left there.
    const std::size_t length = std::min(key.size(), KeyLength);
    std::memcpy(entry.spawnKey.data(), key.data(), length);
    entry.spawnKey[length] = '\0';
    next_ = (next_ + 1) % Capacity;
    count_ = std::min(count_ + 1, Capacity);
}

// Index 0 is the oldest entry; the index must be below Count(). If Capacity were 4, then after
// five events next_ would be 1: index 0 reads slot 1, and index 3 reads slot (1 + 3) % 4 = 0, the
// newest.
const EnemyTimeline::Entry& EnemyTimeline::At(int32_t index) const {
    const int32_t oldest = count_ < Capacity ? 0 : next_;
    return entries_[static_cast<std::size_t>((oldest + index) % Capacity)];
}

void Record(Core::GameContext& ctx, EnemyEvent event, const Character::UnitCore& unit) {
    if (EnemyTimeline* timeline = ctx.Find<EnemyTimeline>())
        timeline->Record(event, unit);
}

void EnemyConsoleSubsystem::OnAwake(Core::GameContext& ctx) {
    gameContext = &ctx;
    // Emptied before it is published, so a new game does not show events of an earlier one.
    timeline.Clear();
    ctx.Set<EnemyTimeline>(&timeline);
    Owner::Attach(*this, ctx);
    Console& console = Console::Current();
    constexpr const char* missing = "no game";
    console.AddCommand("print enemies", ": every enemy in the world: spawner, state, health, distance", 0, 0,
                       Owner::Guarded(missing, [](Console& c, EnemyConsoleSubsystem&, Core::GameContext& g,
                                                  const Console::Arguments&) { PrintEnemies(c, g); }));
    // This command takes exactly one word, which is why its handler reads the first word without a
    // check.
    console.AddCommand("print spawner", "KEY: a spawner's live count and its next spawn", 1, 1,
                       Owner::Guarded(missing, [](Console& c, EnemyConsoleSubsystem&, Core::GameContext& g,
                                                  const Console::Arguments& a) { PrintSpawner(c, g, a.words[0]); }));
    console.AddCommand("spawn", "SPAWNER_KEY: one more enemy of that spawner, now", 1, 1,
                       Owner::Guarded(missing, [](Console& c, EnemyConsoleSubsystem&, Core::GameContext& g,
                                                  const Console::Arguments& a) { SpawnFrom(c, g, a.words[0]); }));
    console.AddCommand("print enemy events", ": the latest enemy events, oldest first", 0, 0,
                       Owner::Guarded(missing, [](Console& c, EnemyConsoleSubsystem& s, Core::GameContext&,
                                                  const Console::Arguments&) { PrintEvents(c, s.timeline); }));
}

// The context holds a bare pointer to this object's member, so it must be withdrawn before the
// subsystem goes. Without an earlier awake there is no context and nothing to withdraw.
void EnemyConsoleSubsystem::Dispose() {
    Owner::Detach(*this, Commands);
    if (gameContext != nullptr)
        gameContext->Unset<EnemyTimeline>(&timeline);
}

}  // namespace Orvane::Features::AiBehaviour
