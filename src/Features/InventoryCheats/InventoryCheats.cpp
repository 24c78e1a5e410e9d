/*
 * Fills a list of titled test actions and exposes it, along with three timeline jumps, through the
 * debug console. Provide builds the list, attaches the object to the console owner and registers
 * the commands; `cheat` then looks a title up with Find and calls the stored function with the
 * game context. The actions change the repositories they reach through that context, while the
 * item, time and god-mode ones read or write the shared Game::CheatVariables. A repository fetched
 * through Need must exist, or the action ends in an exception.
 */
#include "Features/InventoryCheats/InventoryCheats.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include <fmt/format.h>

#include "Core/Commands/Command.h"
#include "Core/Context/ConsoleOwner.h"
#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Saving/SaveCommands.h"
#include "Engine/Console/Console.h"
#include "Engine/Log.h"
#include "Engine/Services/RewardedAds.h"
#include "Engine/Text/Printable.h"
#include "Features/BossesMap/BossesMapData.h"
#include "Features/BossesMap/BossesMapRepository.h"
#include "Features/ExpensiveTraining/ExpensiveTrainingRepository.h"
#include "Features/GameResources/ResourceRepositoryExtension.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/Gates/GatesModel.h"
#include "Features/Gates/GatesRepository.h"
#include "Features/GunStore/GunStoreRepository.h"
#include "Features/Heist/HeistData.h"
#include "Features/Heist/HeistRepository.h"
#include "Features/Inventory/PlayerRepository.h"
#include "Features/ItemsMerge/ItemsMergeRepository.h"
#include "Features/Laboratory/LaboratoryData.h"
#include "Features/Laboratory/LaboratoryRepository.h"
#include "Features/Simulation/SimulationData.h"
#include "Features/TimelineJump/TimelineJump.h"
#include "Features/Workshop/WorkShopRepository.h"
#include "Game/CheatVariables.h"
#include "Game/Keys/CurrencyKeys.h"
#include "Game/UI/UIModule.h"
#include "Game/HiddenWindowKeys.h"
#include "Features/Buildings/BuildingCore.h"

namespace Orvane::Features::InventoryCheats {

namespace {

using Engine::Console;
using Driven = Core::ConsoleOwner<InventoryCheats>;

// Dispose and the destructor hand this list to Driven::Detach, so it has to hold the same names as
// the AddCommand calls in Provide. A command added there needs an entry here too.
constexpr const char* Commands[] = {"cheats", "cheat", "timeline next", "timeline prev", "timeline at"};

std::string Lower(std::string text) {
    // The lambda takes an unsigned char because std::tolower is undefined for negative values
    // other than EOF, and a plain char outside ASCII can be negative.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Find gives null for a repository the context lacks; this turns that into a std::logic_error, so
// callers can use the reference without a check. The text is built from `what`: "laboratory" gives
// "the game has no laboratory".
template <class Repository>
Repository& Need(Core::GameContext& ctx, const char* what) {
    Repository* repository = ctx.Find<Repository>();
    if (repository == nullptr)
        throw std::logic_error(std::string("the game has no ") + what);
    return *repository;
}

GameResources::ResourcesRepository& Resources(Core::GameContext& ctx) {
    return GameResources::ResourcesRepository::Of(ctx);
}

void ForEachCurrency(const std::function<void(std::string_view)>& fn) {
    for (std::string_view key : Game::Keys::CurrencyKeys::Table)
        fn(key);
}

// Walks the list in order and opens each next boss as it goes. With 12 bosses of which the first 3
// are dead, indexes 0 to 2 are skipped, 3 to 8 are killed, and index 9 ends up unlocked but alive.
void KillFirstBosses(Core::GameContext& ctx) {
    auto& bosses = *Need<BossesMap::BossesMapRepository>(ctx, "bosses map").data->bossesData;
    // The shorter of 9 and the list length: 5 bosses mean 5 rounds, and an empty list means none.
    const int32_t count = std::min<int32_t>(9, bosses.values.length);
    for (int32_t i = 0; i < count; ++i) {
        BossesMap::BossMapData& boss = *bosses.values.data[i];
        // A boss already killed keeps its claimed flag and does not get a second day battle
        // counted.
        if (boss.killed->Value())
            continue;
        boss.killed->Value(true);
        boss.animated->Value(true);
        boss.claimed->Value(false);
        boss.dayBattles->Value(boss.dayBattles->Value() + 1);
        // The last boss has no successor: in a list of nine, index 8 would otherwise reach for
        // element 9, past the end.
        if (i + 1 < bosses.values.length)
            bosses.values.data[i + 1]->unlocked->Value(true);
    }
}

// Returns the map to a start where only index 0 is unlocked. dayBattles is not touched, so battles
// counted by KillFirstBosses survive a reset.
void ResetBosses(Core::GameContext& ctx) {
    auto& bosses = *Need<BossesMap::BossesMapRepository>(ctx, "bosses map").data->bossesData;
    for (int32_t i = 0; i < bosses.values.length; ++i) {
        BossesMap::BossMapData& boss = *bosses.values.data[i];
        boss.unlocked->Value(i == 0);
        boss.killed->Value(false);
        boss.animated->Value(false);
        boss.claimed->Value(false);
    }
}

void UnlockWorkshop(Core::GameContext& ctx) {
    auto& workshop = Need<Workshop::WorkShopRepository>(ctx, "workshop");
    // The repository can exist without a model; both cases end in the same message, since Need was
    // given "workshop" as well.
    if (workshop.model == nullptr)
        throw std::logic_error("the game has no workshop");
    workshop.model->data->isUnlocked->Value(true);
}

// Unlocks building by building, and a throw from Need stops it at that point: without a laboratory
// repository the heist and the workshop are already open and the later buildings stay as they
// were. A null gun store, merge or advanced training model is skipped instead of raising an error.
void UnlockQuestBuildings(Core::GameContext& ctx) {
    Need<Heist::HeistRepository>(ctx, "heist").data->unlocked->Value(true);
    UnlockWorkshop(ctx);
    Need<Laboratory::LaboratoryRepository>(ctx, "laboratory").data->isUnlocked->Value(true);
    if (GunStore::GunStoreModel* store = Need<GunStore::GunStoreRepository>(ctx, "gun store").model.get()) {
        store->data->isUnlocked->Value(true);
        store->data->available->Value(true);
    }
    if (ItemsMerge::ItemsMergeModel* merge = Need<ItemsMerge::ItemsMergeRepository>(ctx, "merge building").model.get()) {
        merge->data->available->Value(true);
        // Its building shows the unlock bar now if it is in view.
        for (Buildings::BuildingCore* core : ctx.GetBin<Buildings::BuildingCore*>())
            if (core->BuildingKey() == "items_merge" && core->visible)
                core->OnScreen(ctx);
    }
    if (ExpensiveTraining::ExpensiveTrainingModel* advanced =
            Need<ExpensiveTraining::ExpensiveTrainingRepository>(ctx, "advanced training").Model()) {
        advanced->MakeAvailable();
        advanced->TryUnlock(ctx, false);
    }
}

// Switching off writes the plain value 1.0 to both multipliers instead of restoring what they held
// before, so other values set in the meantime are lost.
void SetGodMode(bool on) {
    Game::CheatVariables& cheats = Game::CheatVariables::Current();
    cheats.playerInvul = on;
    cheats.playerDamageMultiplier = on ? 1e8f : 1.0f;
    cheats.playerMoveSpeedMultiplier = on ? 5.0f : 1.0f;
}

void OpenMediationDebugger(Core::GameContext&) {
    if (!Engine::Services::RewardedAds().IsInitialized()) {
        Engine::Log::Error("The rewarded ads service is not initialised: no mediation debugger");
        return;
    }
    // The local stand-in has no debugger of its own to show.
    Engine::Log::Info("The rewarded ads service has no mediation debugger to open");
}

void ListCheats(Console& console, InventoryCheats& cheats, Core::GameContext&, const Console::Arguments&) {
    std::string text = "cheats:";
    for (const InventoryCheats::Action& action : cheats.Actions())
        text += "\n  " + action.title;
    console.Print(text);
}

void RunCheat(Console& console, InventoryCheats& cheats, Core::GameContext& ctx, const Console::Arguments& arguments) {
    // Titles contain spaces, so the lookup takes the whole rest of the line, not a single word.
    const InventoryCheats::Action* action = cheats.Find(arguments.rest);
    if (action == nullptr)
        throw Engine::ConsoleError(fmt::format("no cheat is called '{}' (cheats lists them)",
                                               Engine::Printable(arguments.rest)));
    // An exception from the action leaves the function here, so the done line is printed only
    // after a run that returned.
    action->run(ctx);
    console.Print("cheat done: " + action->title);
}

using Jump = const Simulation::SimulationStepData& (*)(Core::GameContext&, float);

// A timeline jump from the debug "time", then one save request.
const Simulation::SimulationStepData& JumpFromTime(Core::GameContext& ctx, Jump jump) {
    const Simulation::SimulationStepData& step = jump(ctx, Game::CheatVariables::Current().time);
    Core::ExecuteImmediate(ctx, Core::DeferredSaveCommand{});
    return step;
}

// Finds the step's number by pointer subtraction, which holds only while `step` is an element of
// this very vector and not a copy. The third element lies 2 past data() and is printed as step 3.
void PrintJump(Console& console, Core::GameContext& ctx, const Simulation::SimulationStepData& step) {
    const auto& steps = ctx.Find<Simulation::SimulationData>()->simulationStepsData;
    console.Print(fmt::format("timeline: step {} of {}, play time {} (district {})", &step - steps.data() + 1,
                              steps.size(), step.playTime, step.district));
}

// With the jump as a template argument, each instantiation is a plain function with the same
// signature as the other handlers, so `timeline next` and `timeline prev` share one body.
template <Jump jump>
void TimelineStep(Console& console, InventoryCheats&, Core::GameContext& ctx, const Console::Arguments&) {
    PrintJump(console, ctx, JumpFromTime(ctx, jump));
}

void TimelineAt(Console& console, InventoryCheats&, Core::GameContext& ctx, const Console::Arguments& arguments) {
    const double minutes = Engine::ReadNumber(arguments.words[0]);
    // The negated comparison also rejects NaN, which a test for `minutes < 0` would let through.
    if (!(minutes >= 0))
        throw Engine::ConsoleError(fmt::format("'{}' is no play time (minutes, 0 or more)",
                                       Engine::Printable(arguments.words[0])));
    // The value is written to the shared debug time because JumpFromTime reads it from there, as
    // do the jumps to the previous and next step.
    Game::CheatVariables::Current().time = static_cast<float>(minutes);
    PrintJump(console, ctx, JumpFromTime(ctx, &TimelineJump::SetTimeData));
}

}  // namespace

InventoryCheats::InventoryCheats() = default;

InventoryCheats::~InventoryCheats() {
    Driven::Detach(*this, Commands);
}

// Compares lower-cased copies and returns the first match, so a second title differing only in
// case could not be reached. The pointer leads into actions_ and goes stale when Provide assigns
// the list again.
const InventoryCheats::Action* InventoryCheats::Find(const std::string& title) const {
    const std::string wanted = Lower(title);
    for (const Action& action : actions_)
        if (Lower(action.title) == wanted)
            return &action;
    return nullptr;
}

// The debug variables are read at the time of the call, so changing them affects the next batch
// only. rarityItem is passed as a plain number beside a fixed Common rarity, unlike in
// GiveWeaponMods.
void InventoryCheats::GiveItems(Core::GameContext& ctx, const std::vector<std::string>& keys) {
    auto& players = Need<Inventory::PlayerRepository>(ctx, "player");
    const Game::CheatVariables& cheats = Game::CheatVariables::Current();
    for (const std::string& key : keys)
        players.CreateItem(key, Game::Rarity::Common, cheats.lvlItem, cheats.rarityItem, false);
    Core::ExecuteImmediate(ctx, Core::DeferredSaveCommand{});
}

// Here rarityItem is cast to Game::Rarity and sets the rarity itself, so it has to hold a value of
// that enum.
void InventoryCheats::GiveWeaponMods(Core::GameContext& ctx, const std::vector<std::string>& keys) {
    auto& players = Need<Inventory::PlayerRepository>(ctx, "player");
    const Game::CheatVariables& cheats = Game::CheatVariables::Current();
    for (const std::string& key : keys)
        players.CreateWeaponMod(key, static_cast<Game::Rarity>(cheats.rarityItem), cheats.lvlItem);
    Core::ExecuteImmediate(ctx, Core::DeferredSaveCommand{});
}

// Assigning the whole list replaces earlier entries instead of appending to them. The actions
// capture nothing of this object: GiveItems and GiveWeaponMods are static, and each action gets
// its context when it runs.
Engine::Task<void> InventoryCheats::Provide(Core::GameContext& ctx) {
    actions_ = {
        {"AB TESTS",
         [](Core::GameContext& c) {
             if (auto* ui = c.Find<Game::UI::UIModule>())
                 ui->Open(Game::ABWindowKey, c);
         }},
        {"Kill first 9 bosses", &KillFirstBosses},
        {"Reset bosses", &ResetBosses},
        {"Unlock workshop", &UnlockWorkshop},
        {"Unlock quest buildings & dungeons", &UnlockQuestBuildings},
        {"Give 10^20 bucks", [](Core::GameContext& c) { GameResources::Add(Resources(c), {"Money", 1e20}); }},
        {"Give all currencies 100",
         [](Core::GameContext& c) {
             // Adds to what is already held, so a balance of 40 becomes 140.
             ForEachCurrency([&c](std::string_view key) { GameResources::Add(Resources(c), {std::string(key), 100.0}); });
         }},
        {"Give all resourcies 1_000_000",
         [](Core::GameContext& c) {
             ForEachCurrency(
                 [&c](std::string_view key) { GameResources::Add(Resources(c), {std::string(key), 1000000.0}); });
         }},
        {"Set all currencies as 0",
         [](Core::GameContext& c) {
             ForEachCurrency([&c](std::string_view key) {
                 auto& resources = Resources(c);
                 // Takes away exactly the amount held at this moment, which differs by currency:
                 // 250 held means 250 removed and 0 left.
                 GameResources::Remove(resources, {std::string(key), resources.ModelOf(key).Amount()});
             });
         }},
        {"Unlock all gates",
         [](Core::GameContext& c) {
             // A missing repository raises an error through Need, whereas a repository without
             // gate models ends the action quietly.
             auto& gates = Need<Gates::GatesRepository>(c, "gates");
             if (gates.gatesModels == nullptr)
                 return;
             for (int32_t i = 0; i < gates.gatesModels->iteration.length; ++i)
                 Core::GetByIndex(*gates.gatesModels, i)->Unlock(c);
         }},
        {"Create Weapons Items",
         [](Core::GameContext& c) {
             GiveItems(c, {"New_LaserGun", "New_Flamethrower", "New_RPG", "New_Pistol", "New_Sniper",
                           "New_Grenade_Launcher", "New_Knuckles", "New_Shotgun", "New_BaseballBat", "New_Uzi",
                           "New_Minigun", "Suburb_Dual_Revolver", "Suburb_Scrapsword", "Suburb_Grenade_Launcher",
                           "Suburb_SuperSniper", "Suburb_Gravity_Gun"});
         }},
        {"Create Equipment Items",
         [](Core::GameContext& c) {
             GiveItems(c, {"BodyArmor", "BodyArmor_2", "BodyArmor_3", "Hat", "Cap", "Helmet", "Sneakers",
                           "Sneakers_2", "Sneakers_3", "Gloves", "Gloves2", "Gloves3", "TShirt", "Jacket",
                           "Jacket_2"});
         }},
        {"Create Weapon Mods",
         [](Core::GameContext& c) {
             GiveWeaponMods(c, {"Silencer_1", "Silencer_2", "Silencer_3", "Scope_1", "Scope_2", "Scope_3",
                                "Magazine_1", "Magazine_2", "Magazine_3"});
         }},
        {"ENABLE GOD MODE", [](Core::GameContext&) { SetGodMode(true); }},
        {"DISABLE GOD MODE", [](Core::GameContext&) { SetGodMode(false); }},
        {"Open mediation debugger", &OpenMediationDebugger},
        {"Set prev time", [](Core::GameContext& c) { JumpFromTime(c, &TimelineJump::SetPrevTimeData); }},
        {"Set time", [](Core::GameContext& c) { JumpFromTime(c, &TimelineJump::SetTimeData); }},
        {"Set next time", [](Core::GameContext& c) { JumpFromTime(c, &TimelineJump::SetNextTimeData); }},
    };
    // Gives Driven this object and the context, both of which the handlers registered below take
    // as parameters besides the console and the arguments.
    Driven::Attach(*this, ctx);
    Console& console = Console::Current();
    console.AddCommand("cheats", ": lists the testers' actions", 0, 0,
                       Driven::Guarded("the game has no cheats", &ListCheats));
    console.AddCommand("cheat", "TITLE: runs the testers' action of that title, as `cheats` lists it", 1, 8,
                       Driven::Guarded("the game has no cheats", &RunCheat));
    console.AddCommand("timeline next", ": loads the timeline's step after the debug time's into the game", 0, 0,
                       Driven::Guarded("the game has no cheats", &TimelineStep<&TimelineJump::SetNextTimeData>));
    console.AddCommand("timeline prev", ": loads the timeline's step before the debug time's into the game", 0, 0,
                       Driven::Guarded("the game has no cheats", &TimelineStep<&TimelineJump::SetPrevTimeData>));
    console.AddCommand("timeline at", "MINUTES: loads the timeline's step at that play time into the game", 1, 1,
                       Driven::Guarded("the game has no cheats", &TimelineAt));
    co_return;
}

void InventoryCheats::Dispose(Core::GameContext&) {
    Driven::Detach(*this, Commands);
}

}  // namespace Orvane::Features::InventoryCheats
