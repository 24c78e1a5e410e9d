#pragma once

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::ItemsMerge {

class ItemsMergeRepository;

// The debug console's merge commands: `merge all` merges every triple the player owns, as the window's
// merge-all button does, and prints how many merged; `print merge` the building's state and the groups
// that can merge.
class ItemsMergeConsoleCommands {
public:
    ItemsMergeConsoleCommands() = delete;

    static void Add(ItemsMergeRepository& repository, Core::GameContext& ctx);
    static void Remove(const ItemsMergeRepository& repository);
};

}  // namespace Orvane::Features::ItemsMerge
