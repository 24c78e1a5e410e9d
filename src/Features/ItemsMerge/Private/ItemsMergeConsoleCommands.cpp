/*
 * Adds two console commands that drive the merge building: one merges every triple, the other
 * prints its state and the owned items. Add attaches the repository and registers guarded
 * handlers, which receive that repository and its context when run; Remove detaches it along with
 * the command names.
 */
#include "Features/ItemsMerge/Private/ItemsMergeConsoleCommands.h"

#include <string>

#include <fmt/format.h>

#include "Core/Context/ConsoleOwner.h"
#include "Engine/Console/Console.h"
#include "Features/Inventory/PlayerRepository.h"
#include "Features/Items/ItemModel.h"
#include "Features/ItemsMerge/ItemsMergeRepository.h"

namespace Orvane::Features::ItemsMerge {

namespace {

using Engine::Console;
using Driven = Core::ConsoleOwner<ItemsMergeRepository>;

// Remove hands over this list, so it must hold the same names as the AddCommand calls in Add.
constexpr const char* Commands[] = {"merge all", "print merge"};

template <class Body>
Console::Handler Guarded(Body body) {
    // The message is for a command run with no repository attached, so the bodies can use theirs
    // unchecked.
    return Driven::Guarded("the game has no merge building", body);
}

void MergeAll(Console& console, ItemsMergeRepository& repository, Core::GameContext& ctx,
              const Console::Arguments&) {
    const int32_t merged = repository.model->MergeAll(ctx);
    // A count of 0 also takes the plural: "merged 0 triples".
    console.Print(fmt::format("merged {} {}", merged, merged == 1 ? "triple" : "triples"));
}

void PrintMerge(Console& console, ItemsMergeRepository& repository, Core::GameContext& ctx,
                const Console::Arguments&) {
    const ItemsMergeModel& model = *repository.model;
    std::string text = fmt::format("merge: {}, {}", model.IsUnlocked() ? "unlocked" : "locked",
                                   model.IsAvailable() ? "available" : "not available");
    // Without a player repository only the state line is printed.
    if (auto* players = ctx.Find<Inventory::PlayerRepository>())
        for (const auto& group : model.GetAllItemsGrouped(*players))
            text += fmt::format("\n{} tier {}: {}", GroupByMerge(*group.front()).key, group.front()->Tier(),
                                group.size());
    console.Print(text);
}

}  // namespace

void ItemsMergeConsoleCommands::Add(ItemsMergeRepository& repository, Core::GameContext& ctx) {
    Driven::Attach(repository, ctx);
    Console& console = Console::Current();
    console.AddCommand("merge all", ": merges every triple of one item key and tier, as the merge window does", 0,
                       0, Guarded(&MergeAll));
    console.AddCommand("print merge", ": the merge building's state, then the owned items by key and tier", 0, 0,
                       Guarded(&PrintMerge));
}

void ItemsMergeConsoleCommands::Remove(const ItemsMergeRepository& repository) {
    Driven::Detach(repository, Commands);
}

}  // namespace Orvane::Features::ItemsMerge
