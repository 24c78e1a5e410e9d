#pragma once

#include <string_view>

#include "Core/Repositories/SaveNodeRepository.h"
#include "Features/Workshop/WorkshopData.h"

namespace Orvane::Features::Workshop {

// Its save node under "main".
inline constexpr std::string_view WorkshopDataKey = "WorkshopData";

// The workshop: one record.
class WorkShopRepository final : public Core::SaveNodeRepository<WorkshopData, WorkshopDataKey> {};

}  // namespace Orvane::Features::Workshop
