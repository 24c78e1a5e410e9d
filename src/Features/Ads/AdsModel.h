#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Context/Var.h"
#include "Core/Repositories/BaseModel.h"
#include "Features/Ads/AdsConfig.h"
#include "Features/Ads/AdsData.h"
#include "Features/Ads/IAdsModel.h"
#include "Features/GameResources/ResourceData.h"

namespace Orvane::Features::Ads {

// The rewarded ads: the timed offer of the heads-up display, and Watch for every feature that pays
// with an ad. Its load and offer cycles run in Update, once the mediation service is initialised.
class AdsModel final : public Core::BaseModel<AdsData, AdsConfig, AdsBalance>, public IAdsModel {
public:
    // The offer on the heads-up display, and its seconds left.
    Core::Var<bool> show;
    Core::Var<float> remainingTime;
    // The offer's currency, amount and icon.
    GameResources::ResourceData reward;
    // Seconds until the next offer, and until the next load request.
    float cooldown = 0.0f;
    double loadingDelay = 0.0;
    int32_t retryAttempt = 0;
    bool requested = false;
    bool loaded = false;
    bool initialized = false;
    // Scratch for the draw.
    std::vector<std::string> currencies;
    // The current requester.
    IAdsModel* adsModel = nullptr;
    int32_t idxOffer = 0;
    // What the last granted offer paid, for the ad analytics.
    double rewardAmountEvent = 0.0;
    std::string rewardAmountKeyEvent;
    // When the shown ad began (unscaled seconds), shared with the mediation callbacks.
    double adDisplayedTime = 0.0;
    bool adDisplayTimeRegistered = false;

    void Init(AdsData* data, AdsConfig* staticData, AdsBalance* balance) override;

    std::string_view Key() const override { return reward.key; }
    // Grants the heads-up display's offer.
    void GiveRewards(Core::GameContext& ctx) override;

    bool CanWatch(Core::GameContext& ctx) const;
    void Watch(Core::GameContext& ctx, IAdsModel* requester);
    // Income per second x 300 s (1200 s for "ItemToken") x the A/B multiplier, rounded.
    double GetRewardAmount(Core::GameContext& ctx, std::string_view currency) const;
    // Pays the stored requester.
    void GiveReward(Core::GameContext& ctx);

    // Weights of currencies without one follow whether they earn anything.
    void UpdateWeights(Core::GameContext& ctx);
    // An offer that expired untaken (result 0) moves the weights.
    void ProcessOffer(int32_t result);
    // The entry of a possible reward, created with weight 0 and count 1 when missing.
    WeightData& Weight(int32_t index);
    // Picks an earning currency for the offer; false when nothing earns.
    bool GetRandomOffer(Core::GameContext& ctx);
    // One frame of the load and offer cycles.
    void Update(Core::GameContext& ctx, float dt);

    // Seconds of load back-off after `retryAttempt` failures in a row: 2, 4, ... 64.
    static double LoadDelay(int32_t retryAttempt);
    // The load state after a shown ad ends: a new load in a second.
    void ResetLoad();
};

// The currency's income per second; 0 without one.
double IncomePerSecond(Core::GameContext& ctx, std::string_view currency);

}  // namespace Orvane::Features::Ads
