#pragma once

#include <string_view>

#include "Core/Repositories/SaveNodeRepository.h"
#include "Features/Store/StoreData.h"

namespace Orvane::Features::Store {

// Its save node under "main".
inline constexpr std::string_view StoreDataKey = "StoreData";

// The store: one record.
class StoreRepository final : public Core::SaveNodeRepository<StoreData, StoreDataKey> {};

}  // namespace Orvane::Features::Store
