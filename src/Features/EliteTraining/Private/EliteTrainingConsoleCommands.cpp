/*
 * Reads and drives the coffee shop's model from the debug console. Add attaches the repository and
 * context to the console owner and registers three handlers, and Remove detaches them by name.
 * Each handler works on the attached repository, reports a refusal by throwing ConsoleError and
 * prints only on success.
 */
#include "Features/EliteTraining/Private/EliteTrainingConsoleCommands.h"

#include <memory>
#include <string>

#include <fmt/format.h>

#include "Core/Context/ConsoleOwner.h"
#include "Core/Pools/ListPool.h"
#include "Engine/Console/Console.h"
#include "Engine/Text/Printable.h"
#include "Features/EliteTraining/EliteTrainingRepository.h"

namespace Orvane::Features::EliteTraining {

namespace {

using Engine::Console;
using Engine::ConsoleError;
using Driven = Core::ConsoleOwner<EliteTrainingRepository>;

// Remove passes these names to Detach, so they have to match the ones Add registers; a new command
// needs an entry in both places.
constexpr const char* Commands[] = {"print coffee", "upgrade coffee", "unlock coffee"};

// Turns a body that also takes the repository and the context into a plain console handler. The
// text is the error for a game without a shop.
template <class Body>
Console::Handler Guarded(Body body) {
    return Driven::Guarded("the game has no coffee shop", body);
}

// Only the first entry of the cost list is shown, with two decimals: a value of 12.5 reads as
// "12.50" followed by its key. The top level is tested first, so no cost is requested there.
std::string NextPrice(const EliteTrainingUpgradeModel& upgrade) {
    if (upgrade.IsMaxLevel())
        return "MAX";
    std::unique_ptr<GameResources::CostList> cost = upgrade.GetUpgradeCost();
    const GameResources::ResourceData& price = cost->data[0];
    std::string text = fmt::format("{:.2f} {}", price.value, price.key);
    // The list comes from a pool and goes back once the text has been built, since price refers
    // into it.
    Core::ListPool<GameResources::ResourceData>::Release(std::move(cost));
    return text;
}

void PrintCoffee(Console& console, EliteTrainingRepository& repository, Core::GameContext&,
                 const Console::Arguments&) {
    const EliteTrainingModel& shop = *repository.model;
    std::string text = fmt::format("coffee: {}, {}", shop.IsUnlocked() ? "unlocked" : "locked",
                                   shop.data->available->Value() ? "available" : "not available");
    // One line per paying resource, in the table's order.
    std::string currency;
    for (const auto& upgrade : shop.upgradeModels) {
        // A line starts whenever the currency differs from the previous upgrade's. Upgrades paying
        // A, A, B give one line with two entries and one with a single entry; the order A, B, A
        // would give three lines.
        const bool group = upgrade->staticData->currency != currency;
        currency = upgrade->staticData->currency;
        text += group ? "\n" + currency + ":" : ",";
        text += fmt::format(" {} {} ({})", upgrade->staticData->key, upgrade->Level(), NextPrice(*upgrade));
    }
    console.Print(text);
}

void UpgradeCoffee(Console& console, EliteTrainingRepository& repository, Core::GameContext& ctx,
                   const Console::Arguments& arguments) {
    const std::string& key = arguments.words[0];
    EliteTrainingUpgradeModel* upgrade = repository.model->Find(key);
    if (upgrade == nullptr)
        throw ConsoleError(fmt::format("the coffee shop has no upgrade {}", Engine::Printable(key)));
    if (upgrade->IsMaxLevel())
        throw ConsoleError(fmt::format("{} is at its top level {}", key, upgrade->Level()));
    // Taken before the purchase: afterwards NextPrice would give the cost of the following level,
    // or "MAX", instead of what was paid.
    const std::string price = NextPrice(*upgrade);
    if (!upgrade->TryUpgrade(ctx))
        throw ConsoleError(fmt::format("{} costs {}, which the player does not hold", key, price));
    console.Print(fmt::format("upgraded {} to {} for {}", key, upgrade->Level(), price));
}

void UnlockCoffee(Console& console, EliteTrainingRepository& repository, Core::GameContext& ctx,
                  const Console::Arguments&) {
    EliteTrainingModel& shop = *repository.model;
    if (shop.IsUnlocked())
        throw ConsoleError("the coffee shop is already open");
    // Success is judged by reading the unlocked flag again after the attempt; a flag still false
    // is reported as a price not covered.
    shop.TryUnlock(ctx, true);
    if (!shop.IsUnlocked())
        throw ConsoleError("the coffee shop costs 5 Wood, which the player does not hold");
    console.Print("unlocked the coffee shop");
}

}  // namespace

void EliteTrainingConsoleCommands::Add(EliteTrainingRepository& repository, Core::GameContext& ctx) {
    Driven::Attach(repository, ctx);
    Console& console = Console::Current();
    console.AddCommand(
        "print coffee",
        ": the coffee shop's state, then its upgrades by paying resource with levels and next prices", 0, 0,
        Guarded(&PrintCoffee));
    // Exactly one argument is accepted, which is what lets UpgradeCoffee read words[0] without
    // checking the count.
    console.AddCommand("upgrade coffee", "KEY: buys one level of a coffee shop upgrade", 1, 1,
                       Guarded(&UpgradeCoffee));
    console.AddCommand("unlock coffee", ": opens the coffee shop for its price, as its unlock bar does", 0, 0,
                       Guarded(&UnlockCoffee));
}

void EliteTrainingConsoleCommands::Remove(const EliteTrainingRepository& repository) {
    Driven::Detach(repository, Commands);
}

}  // namespace Orvane::Features::EliteTraining
