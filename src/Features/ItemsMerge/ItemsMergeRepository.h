#pragma once

#include <string_view>

#include "Core/Repositories/SaveNodeRepository.h"
#include "Features/ItemsMerge/ItemsMergeData.h"

namespace Orvane::Features::ItemsMerge {

// Its save node under "main".
inline constexpr std::string_view ItemsMergeDataKey = "ItemsMergeData";

// The merge building: one record.
class ItemsMergeRepository final : public Core::SaveNodeRepository<ItemsMergeData, ItemsMergeDataKey> {};

}  // namespace Orvane::Features::ItemsMerge
