#pragma once

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::WeaponMods {

class WeaponModBalance;

// "print mod KEY RARITY LEVEL": a modification's modifiers with their values, its next level's price
// and its maximum level, for any kind at any rarity and level.
class WeaponModConsoleCommands {
public:
    WeaponModConsoleCommands() = delete;
    static void Add(WeaponModBalance& balance, Core::GameContext& ctx);
    // Only when `balance` is the one the command drives.
    static void Remove(const WeaponModBalance& balance);
};

}  // namespace Orvane::Features::WeaponMods
