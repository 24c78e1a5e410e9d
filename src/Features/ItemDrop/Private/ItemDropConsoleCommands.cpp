/*
 * Adds a console command that prints the running drop tally followed by the state of each source.
 * The repository calls Add at the end of Init and Remove from its destructor, which ties the
 * command to the repository it reads. The tally comes from the game context and the source states
 * from the repository's models.
 */
#include "Features/ItemDrop/Private/ItemDropConsoleCommands.h"

#include <string>

#include <fmt/format.h>

#include "Core/Context/ConsoleOwner.h"
#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Engine/Console/Console.h"
#include "Features/ItemDrop/ItemDropCommand.h"
#include "Features/ItemDrop/ItemDropModel.h"
#include "Features/ItemDrop/ItemDropRepository.h"

namespace Orvane::Features::ItemDrop {

namespace {

using Engine::Console;
using Driven = Core::ConsoleOwner<ItemDropRepository>;

// The names given up on Remove. They must match those passed to AddCommand below.
constexpr const char* Commands[] = {"print drops"};

void PrintDrops(Console& console, ItemDropRepository& repository, Core::GameContext& ctx,
                const Console::Arguments&) {
    const DropTally& tally = *ctx.Get<DropTally>();
    std::string text = fmt::format("drops: {} kills paid", tally.kills);
    // Amounts print with up to ten significant digits and no trailing zeros: 1500 stays 1500,
    // while 12345678901 becomes 1.23456789e+10.
    for (const auto& [key, amount] : tally.dropped)
        text += fmt::format("\n  dropped {} {:.10g}", key, amount);
    int32_t items = 0;
    for (const auto& [source, count] : tally.itemsCreated) {
        text += fmt::format("\n  items from {} {}", source, count);
        items += count;
    }
    text += fmt::format("\nitems created: {}", items);
    // The models pointer is null until Init has run, and the loop then prints no sources.
    for (int32_t i = 0; repository.models != nullptr && i < repository.models->iteration.length; ++i) {
        const ItemDropModel& model = *Core::GetByIndex(*repository.models, i);
        text += fmt::format("\n  source {}: {}, {} since refresh, {} charges", model.staticData->key,
                            model.data->isUnlocked->Value() ? "unlocked" : "locked",
                            model.data->amount->Value(), model.data->charges->Value());
    }
    console.Print(text);
}

}  // namespace

void ItemDropConsoleCommands::Add(ItemDropRepository& repository, Core::GameContext& ctx) {
    Driven::Attach(repository, ctx);
    Console::Current().AddCommand("print drops",
                                  ": the kills paid, what they dropped and the items created since the start",
                                  0, 0, Driven::Guarded("the game has no drop sources", &PrintDrops));
}

// Runs from the repository's destructor, which calls it whether or not Init ever added the
// command.
void ItemDropConsoleCommands::Remove(const ItemDropRepository& repository) {
    Driven::Detach(repository, Commands);
}

}  // namespace Orvane::Features::ItemDrop
