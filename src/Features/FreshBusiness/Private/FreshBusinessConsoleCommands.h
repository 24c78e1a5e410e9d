#pragma once

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::FreshBusiness {

class FreshBusinessRepository;

// The debug console's commands for the production businesses: `print business KEY` (level, stock,
// output, weight, line levels and next prices), `restock KEY WEIGHT` (a weight of 0 to 1, "10%", "25%",
// "50%" or "MAX", then a restock), `collect KEY` and `upgrade business KEY LINE` (a line by its key or
// its number from 1). A key that names no business is a console error.
class FreshBusinessConsoleCommands {
public:
    FreshBusinessConsoleCommands() = delete;

    static void Add(FreshBusinessRepository& repository, Core::GameContext& ctx);
    // Only while the commands still drive `repository`.
    static void Remove(const FreshBusinessRepository& repository);
};

}  // namespace Orvane::Features::FreshBusiness
