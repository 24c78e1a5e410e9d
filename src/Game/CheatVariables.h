#pragma once

#include <cstdint>
#include <string>

#include "Engine/Runtime/Runtime.h"

namespace Orvane::Engine {
class Console;
}

namespace Orvane::Game {

// The debug switches of one game, each a console variable. At their defaults the game plays as
// released; nothing in normal play changes them.
struct CheatVariables {
    // The tier of debug items and modifications, and the item roll's override ("RarityItem").
    int32_t rarityItem = 2;
    // The level of debug items and modifications ("LevelItem").
    int32_t lvlItem = 20;
    // "ItemKey"; nothing reads it.
    std::string itemKey = "Beretta";
    // Multiplies kill drops and the rewards of businesses, heists and the laboratory ("ResMult").
    int32_t resMult = 1;
    // The play time of the debug time jump ("time").
    float time = 1.0f;
    // Rewarded advertisements pay out without showing ("skipAds").
    bool skipAds = false;
    // While on, camera tours, cutscenes, special offers and boss wins skip their waits ("skipFocus").
    bool skipFocus = false;
    // Whole seconds and whole days added to the game clock ("addSeconds", "addDays").
    int32_t addSeconds = 0;
    int32_t addDays = 0;
    // Multiply the damage the player deals and the player's movement speed
    // ("player_damage_multiplier", "player_move_speed_multiplier").
    float playerDamageMultiplier = 1.0f;
    float playerMoveSpeedMultiplier = 1.0f;
    // While on, the damage step gives the player's character no damage ("player_invul").
    bool playerInvul = false;
    // The district item roll always gives an item of tier index rarityItem ("always_drop_world_items").
    bool alwaysDropWorldItems = false;
    // Hidden player stats are listed ("show_debug_stats").
    bool showDebugStats = false;

    static CheatVariables& Current() { return Engine::Runtime::Slot<CheatVariables>(); }
    static bool PlayerInvul() { return Current().playerInvul; }
    static void SetPlayerInvul(bool on) { Current().playerInvul = on; }
    static bool SkipFocus() { return Current().skipFocus; }
    static void SetSkipFocus(bool on) { Current().skipFocus = on; }
    // The game clock in whole Unix seconds, with the debug offsets: the frames' totalSeconds.
    static int64_t TotalSeconds();

    // Registers every switch under its console name, read and written on the current game's switches.
    static void AddConsoleVariables(Engine::Console& console);
};

}  // namespace Orvane::Game

// Read as Inventory::CheatVariables wherever a debug switch is honoured.
namespace Orvane::Features::Inventory {
using Game::CheatVariables;
}  // namespace Orvane::Features::Inventory
