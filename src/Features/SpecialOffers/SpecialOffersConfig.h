#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Providers/IConfig.h"
#include "Core/Repositories/BaseBalance.h"
#include "Game/IReward.h"

namespace Orvane::Features::SpecialOffers {

// Seconds an offer stays active: 48 hours.
inline constexpr int64_t DEFAULT_OFFER_DURATION = 172800;

// One district's offer: a new weapon, then gear, money and sharpening stones, sold as one product.
class SpecialOfferConfig final : public Core::IConfig {
public:
    int64_t duration = DEFAULT_OFFER_DURATION;
    // Nothing reads it.
    int32_t value = 1;
    std::string productId;
    // The rewards after the weapon, in order.
    std::vector<Game::Reward> allRewards;
    Game::Reward newWeaponReward;
    std::string key;
    std::string title;

    std::string_view Key() const override { return key; }
};

// The 19 offers of districts 2 to 20, in offer order.
class SpecialOffersConfig final : public Core::IConfig {
public:
    std::vector<SpecialOfferConfig> specialOfferConfigs;

    std::string_view Key() const override { return "special_offers"; }
};

class SpecialOffersBalance final : public Core::BaseBalance {};

}  // namespace Orvane::Features::SpecialOffers
