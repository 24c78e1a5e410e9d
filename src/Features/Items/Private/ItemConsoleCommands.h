#pragma once

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::Items {

class ItemBalance;

// "print item KEY TIER LEVEL": an item's modifiers with their values, its next level's price and its
// maximum level, for a kind of the designer data at any tier and level.
class ItemConsoleCommands {
public:
    ItemConsoleCommands() = delete;
    static void Add(const ItemBalance& balance, Core::GameContext& ctx);
    // Only when `balance` is the one the commands drive.
    static void Remove(const ItemBalance& balance);
};

}  // namespace Orvane::Features::Items
