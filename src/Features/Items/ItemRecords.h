#pragma once

#include <string>
#include <string_view>

#include "Game/ItemDataModel.h"

namespace Orvane::Features::Items {

// A new unique id: 128 random bits as 32 lowercase hexadecimal digits, version-4 GUID layout without
// separators. Drawn from the system's entropy, not the game's seeded random source, so that two runs
// started with one seed still give their items different ids.
std::string NewItemUid();

// Appends a record of `key` with a new uid at level 1 and returns it.
Inventory::ItemDataModel& Create(Inventory::ItemsDataModel& items, std::string_view key);

}  // namespace Orvane::Features::Items
