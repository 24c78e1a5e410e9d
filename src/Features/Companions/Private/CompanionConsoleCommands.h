#pragma once

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::Companions {

class CompanionRepository;

// The debug console's crew commands: `print companions` (each companion's key, rarity, level, copies
// held, damage and slot, then the crew's DPS), `give companion KEY COPIES` (copies of its currency; a
// locked companion is unlocked with the first), `upgrade companion KEY`, `evolve companion KEY` and
// `equip companion KEY SLOT` (buying the slot first when it is still locked). What cannot be done changes
// nothing and is a console error.
class CompanionConsoleCommands {
public:
    CompanionConsoleCommands() = delete;

    static void Add(CompanionRepository& repository, Core::GameContext& ctx);
    static void Remove(const CompanionRepository& repository);
};

}  // namespace Orvane::Features::Companions
