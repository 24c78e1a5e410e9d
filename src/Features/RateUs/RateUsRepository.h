#pragma once

#include <string_view>

#include "Core/Repositories/SaveNodeRepository.h"
#include "Features/RateUs/RateUsData.h"

namespace Orvane::Features::RateUs {

// Its save node under "main".
inline constexpr std::string_view RateUsDataKey = "RateUsData";

// The rate-us prompt: one record.
class RateUsRepository final : public Core::SaveNodeRepository<RateUsData, RateUsDataKey> {};

}  // namespace Orvane::Features::RateUs
