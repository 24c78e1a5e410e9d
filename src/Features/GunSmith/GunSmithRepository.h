#pragma once

#include <string_view>

#include "Core/Repositories/SaveNodeRepository.h"
#include "Features/GunSmith/GunSmithData.h"

namespace Orvane::Features::GunSmith {

// Its save node under "main".
inline constexpr std::string_view GunSmithDataKey = "GunSmithData";

// The gun smith: one record.
class GunSmithRepository final : public Core::SaveNodeRepository<GunSmithData, GunSmithDataKey> {};

}  // namespace Orvane::Features::GunSmith
