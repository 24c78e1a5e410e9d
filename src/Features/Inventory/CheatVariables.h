#pragma once

#include <cstdint>

#include "Engine/Runtime/Runtime.h"

namespace Orvane::Features::Inventory {

// The debug switches of one game.
struct CheatVariables {
    // While on, the damage step gives the player's character no damage.
    bool playerInvul = false;
    // Whole days and whole seconds added to the clock of every frame pass (console "addDays",
    // "addSeconds").
    int32_t addDays = 0;
    int32_t addSeconds = 0;
    // While on, camera tours and cutscenes are passed over.
    bool skipFocus = false;

    static CheatVariables& Current() { return Engine::Runtime::Slot<CheatVariables>(); }
    static bool PlayerInvul() { return Current().playerInvul; }
    static void SetPlayerInvul(bool on) { Current().playerInvul = on; }
    static bool SkipFocus() { return Current().skipFocus; }
    static void SetSkipFocus(bool on) { Current().skipFocus = on; }
};

}  // namespace Orvane::Features::Inventory
