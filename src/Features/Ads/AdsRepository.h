#pragma once

#include <string_view>

#include "Core/Repositories/SingleRepository.h"
#include "Features/Ads/AdsConfig.h"
#include "Features/Ads/AdsData.h"
#include "Features/Ads/AdsModel.h"

namespace Orvane::Features::Ads {

// Its save node under "main".
inline constexpr std::string_view AdsDataKey = "AdsData";

// The rewarded ads: one model over "AdsData", in its bin.
class AdsRepository final : public Core::SingleRepository<AdsModel, AdsData, AdsConfig, AdsBalance> {
public:
    // The game's model, or nullptr.
    static AdsModel* Find(Core::GameContext& ctx);
};

}  // namespace Orvane::Features::Ads
