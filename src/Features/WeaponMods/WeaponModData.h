#pragma once

#include <string_view>

#include "Game/WeaponModData.h"

namespace Orvane::Features::WeaponMods {

// Appends a record of `key` with a new uid at level 1 and returns it.
WeaponModData& Create(WeaponModsData& mods, std::string_view key);

}  // namespace Orvane::Features::WeaponMods
