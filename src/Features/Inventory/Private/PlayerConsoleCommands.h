#pragma once

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::Inventory {

class PlayerRepository;

// "print stats" (the player's stats, DPS and effective health), "give item KEY RARITY LEVEL" (a new
// item at tier rarity + 1, its uid printed) and "equip ID".
class PlayerConsoleCommands {
public:
    PlayerConsoleCommands() = delete;
    static void Add(PlayerRepository& players, Core::GameContext& ctx);
    // Only when `players` is the repository the commands drive.
    static void Remove(const PlayerRepository& players);
};

}  // namespace Orvane::Features::Inventory
