#pragma once

#include <cstdint>
#include <string_view>

#include "Engine/Assets/AssetJson.h"

namespace Orvane::Game {

// Item rarities, also the keys of the rarity style table.
enum class Rarity : int32_t {
    Common = 0,
    Uncommon = 1,
    Rare = 2,
    Epic = 3,
    Legendary = 4,
    Mythical = 5,
    Immortal = 6,
    Ancient = 7,
    Divine = 8,
    Unique = 9,
    Vintage = 10,
    Flawless = 11,
    Royal = 12,
    Relic = 13,
    Antique = 14,
};

inline constexpr Rarity LastRarity = Rarity::Antique;

// Their names in designer data.
inline constexpr Engine::EnumName<Rarity> RarityNames[] = {
    {"Common", Rarity::Common},     {"Uncommon", Rarity::Uncommon},   {"Rare", Rarity::Rare},
    {"Epic", Rarity::Epic},         {"Legendary", Rarity::Legendary}, {"Mythical", Rarity::Mythical},
    {"Immortal", Rarity::Immortal}, {"Ancient", Rarity::Ancient},     {"Divine", Rarity::Divine},
    {"Unique", Rarity::Unique},     {"Vintage", Rarity::Vintage},     {"Flawless", Rarity::Flawless},
    {"Royal", Rarity::Royal},       {"Relic", Rarity::Relic},         {"Antique", Rarity::Antique},
};

// Its name in designer data; "unknown" for a value outside the enum.
constexpr std::string_view RarityName(Rarity rarity) {
    for (const auto& entry : RarityNames)
        if (entry.value == rarity)
            return entry.name;
    return "unknown";
}

}  // namespace Orvane::Game

// Named as Inventory::Rarity all over the inventory and its neighbours.
namespace Orvane::Features::Inventory {
using Game::LastRarity;
using Game::Rarity;
using Game::RarityName;
using Game::RarityNames;
}  // namespace Orvane::Features::Inventory
