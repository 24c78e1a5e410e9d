/*
 * Numbers the display's actions and pairs each with the name that designer data uses for it.
 */
#pragma once

#include <cstdint>

#include "Engine/Assets/AssetJson.h"

namespace Orvane::Game::UI {

// The kinds of context action the heads-up display offers.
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

// `ReadActionType` in StyleConfigs.cpp turns the keys of the actions table into enum values
// through this list, so a new action needs an entry here as well as a number above before data can
// name it.
inline constexpr Engine::EnumName<HUDActionType> HUDActionTypeNames[] = {
    {"Dialogue", HUDActionType::Dialogue}, {"Business", HUDActionType::Business},
    {"Training", HUDActionType::Training}, {"Drive", HUDActionType::Drive},
    {"GunSmith", HUDActionType::GunSmith}, {"House", HUDActionType::House},
    {"Coffee", HUDActionType::Coffee},     {"Heist", HUDActionType::Heist},
    {"Workshop", HUDActionType::Workshop}, {"Laboratory", HUDActionType::Laboratory},
    {"Bunker", HUDActionType::Bunker},     {"MountGarage", HUDActionType::MountGarage},
};

}  // namespace Orvane::Game::UI
