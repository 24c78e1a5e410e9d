#pragma once

#include <cstdint>

#include "Core/Commands/Command.h"

namespace Orvane::Features::Inventory {

enum class InventoryCommandType : int32_t { Open = 0, Update = 1, OpenMount = 2, CloseMount = 3, Close = 4 };

// Drives the inventory's preview of the character and the bike; executed at once by the windows.
struct InventoryViewCommand : Core::ICommand {
    InventoryCommandType type = InventoryCommandType::Update;
};

}  // namespace Orvane::Features::Inventory
