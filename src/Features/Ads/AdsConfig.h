#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Core/Providers/IConfig.h"
#include "Core/Repositories/BaseBalance.h"

namespace Orvane::Features::Ads {

// The rewarded ads' settings, read from the feature's designer data.
class AdsConfig final : public Core::IConfig {
public:
    // Seconds an offer stays on the heads-up display.
    float showingTime = 10.0f;
    // Seconds between offers, restarted by each offer, watch and grant.
    float cooldown = 30.0f;
    std::string adUnit;
    // The mediation service's key: a setting, never written to a log.
    std::string sdkKey;
    // The currencies an offer may pay, in draw order.
    std::vector<std::string> possibleRewards{"Money", "ItemToken"};

    std::string_view Key() const override { return "ads"; }
};

class AdsBalance final : public Core::BaseBalance {};

}  // namespace Orvane::Features::Ads
