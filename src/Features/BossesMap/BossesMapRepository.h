#pragma once

#include <string_view>

#include "Core/Repositories/SaveNodeRepository.h"
#include "Features/BossesMap/BossesMapData.h"

namespace Orvane::Features::BossesMap {

// Its save node under "main".
inline constexpr std::string_view BossesMapDataKey = "BossesMapData";

// The bosses map: one record.
class BossesMapRepository final : public Core::SaveNodeRepository<BossesMapData, BossesMapDataKey> {};

}  // namespace Orvane::Features::BossesMap
