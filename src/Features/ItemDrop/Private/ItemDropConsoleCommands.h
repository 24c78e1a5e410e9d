#pragma once

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::ItemDrop {

class ItemDropRepository;

// `print drops`: the kills paid, the amounts dropped by key and the items created by source since the
// game started, and each drop source with its state.
class ItemDropConsoleCommands {
public:
    ItemDropConsoleCommands() = delete;

    static void Add(ItemDropRepository& repository, Core::GameContext& ctx);
    static void Remove(const ItemDropRepository& repository);
};

}  // namespace Orvane::Features::ItemDrop
