/*
 * Two debug console commands, one reporting the state of the gym and its advanced training, the
 * other buying through the models. Add attaches the repository to the console owner and then
 * registers both handlers, each wrapped by Guarded; Remove detaches the repository together with
 * the list of command names. A refusal is thrown as a ConsoleError, so a handler prints its result
 * only after the purchase has gone through.
 */
#include "Features/Training/Private/TrainingConsoleCommands.h"

#include <string>

#include <fmt/format.h>

#include "Core/Context/ConsoleOwner.h"
#include "Core/Context/GameContext.h"
#include "Core/Stats/StatType.h"
#include "Engine/Console/Console.h"
#include "Engine/Text/Printable.h"
#include "Features/ExpensiveTraining/ExpensiveTrainingRepository.h"
#include "Features/GameResources/RentCost.h"
#include "Features/Training/TrainingRepository.h"

namespace Orvane::Features::Training {

namespace {

using Engine::Console;
using Engine::ConsoleError;
using ExpensiveTraining::ExpensiveTrainingModel;
using ExpensiveTraining::ExpensiveTrainingRepository;

using Driven = Core::ConsoleOwner<TrainingRepository>;

// Passed to Detach by Remove, so these must stay equal to the names registered in Add.
constexpr const char* Commands[] = {"print training", "train"};

// The console's names of the basic lines (the health line's own name is "Heath").
struct LineName {
    const char* name;
    Core::StatType stat;
};
constexpr LineName LineNames[] = {
    {"Damage", Core::StatType::Damage},         {"Health", Core::StatType::Health},
    {"Regen", Core::StatType::Regen},           {"Speed", Core::StatType::Speed},
    {"CritChance", Core::StatType::CritChance}, {"CritMult", Core::StatType::CritMult}};

// A stat outside the table gives "?", so the report can still print its line.
const char* NameOf(Core::StatType stat) {
    for (const LineName& line : LineNames)
        if (line.stat == stat)
            return line.name;
    return "?";
}

// The match is exact, including case. The stat is written only on success, which Train relies on,
// as it passes an uninitialised variable and reads it only after true.
bool TryParseLine(const std::string& text, Core::StatType& stat) {
    for (const LineName& line : LineNames)
        if (text == line.name) {
            stat = line.stat;
            return true;
        }
    return false;
}

template <class Body>
Console::Handler Guarded(Body body) {
    return Driven::Guarded("the game has no gym", body);
}

// "15 Money", entries joined by " + ".
std::string PriceText(std::unique_ptr<GameResources::CostList> cost) {
    // The rented price takes over the list and holds it until the text has been made.
    const GameResources::RentedCost price{std::move(cost)};
    return GameResources::CostText(*price.cost);
}

// Turns a missing model into a console error, so that both handlers can work with a reference.
TrainingModel& Gym(TrainingRepository& repository) {
    TrainingModel* model = repository.First();
    if (model == nullptr)
        throw ConsoleError("the location places no gym");
    return *model;
}

// Null when either the repository or its model is missing. PrintTraining then ends after the basic
// lines, and Train knows no further words.
ExpensiveTrainingModel* Advanced(Core::GameContext& ctx) {
    auto* repository = ctx.Find<ExpensiveTrainingRepository>();
    return repository != nullptr ? repository->Model() : nullptr;
}

void PrintTraining(Console& console, TrainingRepository& repository, Core::GameContext& ctx,
                   const Console::Arguments&) {
    TrainingModel& gym = Gym(repository);
    std::string text = fmt::format("training: {}{}", gym.IsUnlocked() ? "unlocked" : "locked",
                                   gym.IsAvailable() ? "" : ", not offered");
    // At the maximum level "MAX" is printed and no upgrade cost is asked for.
    for (const auto& line : gym.modifiers)
        text += fmt::format("\n  {} level {}/{} value {} next {}", NameOf(line->StatType()), line->Level(),
                            line->staticData->maxLevel, line->modifier->value,
                            line->IsMaxLevel() ? "MAX" : PriceText(line->GetUpgradeCost(ctx)));
    ExpensiveTrainingModel* advanced = Advanced(ctx);
    if (advanced == nullptr) {
        console.Print(text);
        return;
    }
    // The maximum, cost and lock of the advanced lines all depend on the tier, so one value read
    // here serves the whole report.
    const int32_t tier = advanced->Tier();
    text +=
        fmt::format("\nadvanced: tier {} {}/{} {} next {}", tier, advanced->TierUpgradesCount.Value(),
                    advanced->MaxTierUpgradesCount.Value(), advanced->IsUnlocked() ? "unlocked" : "locked",
                    advanced->AtMaxTier() ? "MAX" : PriceText(advanced->GetTierCost()));
    for (const auto& line : advanced->upgrades)
        text += fmt::format("\n  {} level {}/{} value {} next {}{}", line->staticData->key, line->Lvl(),
                            line->GetMaxLevel(tier), line->modifier->value,
                            line->IsMaxLevel(tier) ? "MAX" : PriceText(line->GetUpgradeCost(ctx, tier)),
                            line->IsUnlocked(tier) ? "" : " (locked)");
    console.Print(text);
}

void Refuse(const std::string& what) {
    throw ConsoleError("cannot buy " + what + " now");
}

// The word is tried as the membership, then as a basic line, then as "advanced" or "tier", and
// last as an advanced line's key. An earlier meaning wins, so an advanced line keyed "tier" could
// not be reached.
void Train(Console& console, TrainingRepository& repository, Core::GameContext& ctx,
           const Console::Arguments& arguments) {
    // Read without a check of its own, relying on the argument counts of 1 and 1 given in Add.
    const std::string& what = arguments.words[0];
    TrainingModel& gym = Gym(repository);
    if (what == "membership") {
        // Both calls get the same flag, so the check asks about the same unlock that is then made.
        if (gym.IsUnlocked() || !gym.CanUnlock(ctx, false))
            Refuse(what);
        gym.TryUnlock(ctx, false);
        console.Print("the gym is unlocked");
        return;
    }
    Core::StatType stat;
    // A known name for which this gym has no line falls through to the advanced keys: "Speed"
    // without a speed line is looked up there.
    if (TryParseLine(what, stat) && gym.Line(stat) != nullptr) {
        if (!gym.IsUnlocked())
            throw ConsoleError("the gym is locked");
        UpgradeModel& line = *gym.Line(stat);
        if (!line.TryUpgrade(ctx, false))
            Refuse(what);
        console.Print(fmt::format("{} level {}", what, line.Level()));
        return;
    }
    ExpensiveTrainingModel* advanced = Advanced(ctx);
    if (advanced == nullptr)
        throw ConsoleError("no gym line is called '" + std::string(Engine::Printable(what)) + "'");
    if (what == "advanced") {
        if (advanced->IsUnlocked() || !advanced->CanUnlock(ctx, true))
            Refuse(what);
        advanced->TryUnlock(ctx, true);
        console.Print(fmt::format("advanced tier {}", advanced->Tier()));
    } else if (what == "tier") {
        if (!advanced->TryUpgrade(ctx))
            Refuse(what);
        advanced->Refresh();
        console.Print(fmt::format("advanced tier {}", advanced->Tier()));
    } else if (ExpensiveTraining::TieredUpgradeModel* line = advanced->Line(what)) {
        if (!line->TryUpgrade(ctx, advanced->Tier()))
            Refuse(what);
        // The same two calls in the same order as after a purchase in the window; a tier-up needs
        // only Refresh in both places.
        advanced->RefreshTierUpgrades();
        advanced->Refresh();
        console.Print(fmt::format("{} level {}", what, line->Lvl()));
    } else {
        throw ConsoleError("no gym line is called '" + std::string(Engine::Printable(what)) + "'");
    }
}

}  // namespace

void TrainingConsoleCommands::Add(TrainingRepository& repository, Core::GameContext& ctx) {
    Driven::Attach(repository, ctx);
    Console& console = Console::Current();
    console.AddCommand("print training", ": lists the gym's lines and the advanced training's tier and lines",
                       0, 0, Guarded(&PrintTraining));
    console.AddCommand(
        "train",
        "membership|LINE|advanced|tier: buys the gym membership, a level of a line, the advanced "
        "unlock or its next tier",
        1, 1, Guarded(&Train));
}

void TrainingConsoleCommands::Remove(const TrainingRepository& repository) {
    Driven::Detach(repository, Commands);
}

}  // namespace Orvane::Features::Training
