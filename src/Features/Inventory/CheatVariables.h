#pragma once

#include <cstdint>

#include "Engine/Runtime/Runtime.h"

namespace Orvane::Features::Inventory {

// The debug switches of one game.
struct CheatVariables {
    // While on, the damage step gives the player's character no damage.
    bool playerInvul = false;
    // Shift the game's idea of the current UTC time, for trying day changes and cooldowns.
    int32_t addDays = 0;
    int64_t addSeconds = 0;

    static CheatVariables& Current() { return Engine::Runtime::Slot<CheatVariables>(); }
    static bool PlayerInvul() { return Current().playerInvul; }
    static void SetPlayerInvul(bool on) { Current().playerInvul = on; }
};

}  // namespace Orvane::Features::Inventory
