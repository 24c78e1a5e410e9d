#pragma once

#include <string_view>

#include "Core/Repositories/SaveNodeRepository.h"
#include "Features/Mansion/MansionData.h"

namespace Orvane::Features::Mansion {

// Its save node under "main".
inline constexpr std::string_view MansionDataKey = "MansionData";

// The mansion: one record.
class MansionRepository final : public Core::SaveNodeRepository<MansionData, MansionDataKey> {};

}  // namespace Orvane::Features::Mansion
