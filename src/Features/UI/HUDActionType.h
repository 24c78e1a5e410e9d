/*
 * Numbers the kinds of HUD action; the values are explicit, so reordering the entries changes none
 * of them.
 */
#pragma once

#include <cstdint>

namespace Orvane::Features::UI {

enum class HUDActionType : int32_t {
    Dialogue = 0,
    Business = 1,
    Training = 2,
    Drive = 3,
    GunSmith = 4,
    House = 5,
    Coffee = 6,
    Heist = 7,
    Workshop = 8,
    Laboratory = 9,
    Bunker = 10,
    MountGarage = 11,
};

}  // namespace Orvane::Features::UI
