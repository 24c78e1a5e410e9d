#pragma once

#include <string_view>

#include "Core/Repositories/SaveNodeRepository.h"
#include "Features/Ads/AdsData.h"

namespace Orvane::Features::Ads {

// Its save node under "main".
inline constexpr std::string_view AdsDataKey = "AdsData";

// The rewarded ads: one record.
class AdsRepository final : public Core::SaveNodeRepository<AdsData, AdsDataKey> {};

}  // namespace Orvane::Features::Ads
