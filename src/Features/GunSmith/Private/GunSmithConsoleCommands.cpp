/*
 * Adds three debug commands that work on the live model instead of changing the levels themselves.
 * Each handler receives the repository and the context through Guarded, calls the model's own
 * checks and payments, and reports a refusal by throwing ConsoleError. Add and Remove are the two
 * ends of their life, called by the repository's Init and destructor.
 */
#include "Features/GunSmith/Private/GunSmithConsoleCommands.h"

#include <string>

#include <fmt/format.h>

#include "Core/Context/ConsoleOwner.h"
#include "Core/Context/GameContext.h"
#include "Engine/Console/Console.h"
#include "Features/GameResources/CostExtensions.h"
#include "Features/GunSmith/GunSmithRepository.h"
#include "Game/ConsoleNumbers.h"

namespace Orvane::Features::GunSmith {

namespace {

using Engine::Console;
using Engine::ConsoleError;

using Driven = Core::ConsoleOwner<GunSmithRepository>;

// The names Remove takes away. They must match the names given to AddCommand in Add, so a new
// command needs an entry in both places.
constexpr const char* Commands[] = {"roll", "print gunsmith", "unlock gunsmith"};

// Gives each command the same message for a game without a smith, so the bodies use the repository
// without a test of their own.
template <class Body>
Console::Handler Guarded(Body body) {
    return Driven::Guarded("the game has no gun smith", body);
}

void PrintGunSmith(Console& console, GunSmithRepository& repository, Core::GameContext& ctx,
                   const Console::Arguments&) {
    GunSmithModel& smith = *repository.model;
    // Both prices are worked out for the present moment: the ten-roll price comes from its own
    // GetRollCost call, not from ten times the single one. At the highest level the text is MAX
    // and GetLevelUpCost is not called.
    console.Print(fmt::format(
        "gun smith: {}, tier {}, roll level {} exp {}/{}, rolls {} ({} today), roll {}, roll x10 {}, "
        "upgrade {}",
        smith.IsUnlocked() ? "unlocked" : "locked", smith.Level(), smith.RollLevel(),
        smith.data->rollExp->Value(), smith.requiredExp.Value(), smith.data->rollCount->Value(),
        smith.data->rollCountPerDay->Value(), GameResources::ToPlainCost(smith.GetRollCost(ctx, 1)),
        GameResources::ToPlainCost(smith.GetRollCost(ctx, 10)),
        smith.IsMaxLevel() ? "MAX" : GameResources::ToPlainCost(smith.GetLevelUpCost())));
}

void Roll(Console& console, GunSmithRepository& repository, Core::GameContext& ctx,
          const Console::Arguments& arguments) {
    // The count is limited to 1 to 1000 before the model is touched.
    const int32_t amount = Game::ParseCount(arguments.words[0], 1, 1000, "rolls");
    GunSmithModel& smith = *repository.model;
    if (!smith.IsUnlocked())
        throw ConsoleError("the gun smith is locked");
    // TryRoll pays for the whole batch or for none of it, so after a refusal the price in the
    // message is still the one that was asked.
    if (!smith.TryRoll(ctx, amount))
        throw ConsoleError(fmt::format("{} rolls cost {}", amount,
                                       GameResources::ToPlainCost(smith.GetRollCost(ctx, amount))));
    console.Print(fmt::format("rolled {}: {} rolls made, roll level {}", amount,
                              smith.data->rollCount->Value(), smith.RollLevel()));
}

// As a quest's offer followed by a tap on the unlock bar: paid as the bar pays.
void Unlock(Console& console, GunSmithRepository& repository, Core::GameContext& ctx,
            const Console::Arguments&) {
    GunSmithModel& smith = *repository.model;
    if (smith.IsUnlocked())
        throw ConsoleError("the gun smith is unlocked already");
    // The offer is made before the price is checked, and it stays made when the check below
    // throws: a later try, or the building's bar, can then pay.
    smith.data->available->Value(true);
    if (!smith.CanUnlock(ctx, false))
        throw ConsoleError("the gun smith costs " + GameResources::ToPlainCost(smith.GetUnlockCost()));
    smith.TryUnlock(ctx, false);
    console.Print(fmt::format("the gun smith is unlocked at tier {}", smith.Level()));
}

}  // namespace

// The argument limits given to AddCommand are what allows Roll to read its first word without a
// check: it takes exactly one, the other two commands none.
void GunSmithConsoleCommands::Add(GunSmithRepository& repository, Core::GameContext& ctx) {
    Driven::Attach(repository, ctx);
    Console& console = Console::Current();
    console.AddCommand("print gunsmith", ": shows the gun smith's levels, roll experience and prices", 0, 0,
                       Guarded(&PrintGunSmith));
    console.AddCommand("roll", "N: makes N rolls at the gun smith, paid in ItemToken", 1, 1, Guarded(&Roll));
    console.AddCommand("unlock gunsmith", ": offers the gun smith and buys it as its unlock bar does", 0, 0,
                       Guarded(&Unlock));
}

void GunSmithConsoleCommands::Remove(const GunSmithRepository& repository) {
    Driven::Detach(repository, Commands);
}

}  // namespace Orvane::Features::GunSmith
