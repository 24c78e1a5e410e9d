#pragma once

#include <optional>
#include <string>

#include "Features/Items/ItemStaticData.h"

namespace Orvane::Engine {
class AssetNode;
}

namespace Orvane::Features::Enemies {

// How an enemy of a spawner thinks, fights and moves.
struct EnemyArchetype {
    // Key of the enemy's brain; the AI reads it.
    std::string brain;
    // Bare hands when there is none.
    std::optional<Items::ItemStaticData> weapon;
    // Move speed.
    double ms = 0.0;

    // {"brain"?, "ms"?, "weapon"?: {"key", "view"? (the weapon view key, the key by default), "weaponType"?
    // (a weapon type name), "cd"?, "bulletSpeed"?, "spread"?, "reloadDuration"?, "radius"?, "splash"?,
    // "ammunition"?, "sequentialShotsCount"?, "projectilesPerShot"?, "barrelsCount"?, "modifiers"?:
    // [{"requiredAbilityTier"?, "statType" (a stat name), "statModType"? (default "Flat"), "amount"}]}}.
    static EnemyArchetype Read(const Engine::AssetNode& node);
};

}  // namespace Orvane::Features::Enemies
