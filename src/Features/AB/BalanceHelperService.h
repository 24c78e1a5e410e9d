#pragma once

#include <cstdint>

#include "Features/Items/ItemArgsData.h"

namespace Orvane::Features::AB {

// Item damage for balances that have no item of their own (the trainings), through one item balance of
// the game's own.
class BalanceHelperService {
public:
    BalanceHelperService() = delete;

    // Makes this game's item balance anew.
    static void Initialize();
    // The damage of an item of that tier (also as its rarity) at that level; initialises on first use.
    static double CalculateItemDamageByItsParams(int32_t lvl, int32_t tier);
    static double CalculateItemDamageByItsParams(const Items::ItemArgsData& args);
};

}  // namespace Orvane::Features::AB
