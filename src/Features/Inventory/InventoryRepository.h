#pragma once

#include <string_view>

#include "Core/Repositories/SaveNodeRepository.h"
#include "Features/Inventory/InventoryData.h"

namespace Orvane::Features::Inventory {

// Its save node under "main".
inline constexpr std::string_view InventoryDataKey = "InventoryData";

// The inventory: one record.
class InventoryRepository final : public Core::SaveNodeRepository<InventoryData, InventoryDataKey> {};

}  // namespace Orvane::Features::Inventory
