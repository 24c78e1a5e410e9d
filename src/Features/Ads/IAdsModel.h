#pragma once

#include <string_view>

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::Ads {

// Whatever asks for a rewarded ad to pay its own reward: the heads-up display's offer, store packs,
// heist stages.
class IAdsModel {
public:
    virtual ~IAdsModel() = default;
    // What the requester reports as the ad's purpose.
    virtual std::string_view Key() const = 0;
    virtual void GiveRewards(Core::GameContext& ctx) = 0;
};

}  // namespace Orvane::Features::Ads
