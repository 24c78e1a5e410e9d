#pragma once

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::Store {

class StoreRepository;

// The debug console's store commands: `print store` (the balances the store sells, the purchase count
// and every pack's state) and `store buy PACK` (buys a pack as its tile's button does: free, for gems, or
// by an advertisement). A key that names no pack is a console error.
class StoreConsoleCommands {
public:
    StoreConsoleCommands() = delete;

    static void Add(StoreRepository& repository, Core::GameContext& ctx);
    static void Remove(const StoreRepository& repository);
};

}  // namespace Orvane::Features::Store
