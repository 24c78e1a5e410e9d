/*
 * Numbers fifteen item rarities from 0 to 14 without gaps, each value written out so that
 * reordering names changes none.
 */
#pragma once

#include <cstdint>

namespace Orvane::Features::Items {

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

}  // namespace Orvane::Features::Items
