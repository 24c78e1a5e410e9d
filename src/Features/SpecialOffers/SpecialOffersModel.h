#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Context/Subscription.h"
#include "Core/Context/Var.h"
#include "Core/Repositories/BaseModel.h"
#include "Features/SpecialOffers/SpecialOffersConfig.h"
#include "Features/SpecialOffers/SpecialOffersData.h"
#include "Features/Store/IStoreProduct.h"
#include "Game/IReward.h"

namespace Orvane::Features::SpecialOffers {

// One district's offer as a store product.
class SpecialOfferModel final : public Core::BaseModel<SpecialOfferData, SpecialOfferConfig, SpecialOffersBalance>,
                                public Store::IStoreProduct {
public:
    // Seconds left while the offer is the active one; 0 until its first update. Not saved.
    Core::Var<int64_t> remainingTime;
    // The heads-up display's subscription to remainingTime.
    Core::Subscription<int64_t> sub;

    const std::string& ProductId() const override { return staticData->productId; }
    // A new list: the weapon, then the other rewards in order. The caller releases it to the pool.
    std::unique_ptr<Game::RewardList> GetRewards(Core::GameContext& ctx) const;
    // Applies and shows every reward, then marks the offer expired and bought.
    void GiveReward(Core::GameContext& ctx) override;
};

// The special offers: which one is active, activated by the player's district.
class SpecialOffersModel final
    : public Core::BaseModel<SpecialOffersData, SpecialOffersConfig, SpecialOffersBalance> {
public:
    std::vector<std::unique_ptr<SpecialOfferModel>> specialOfferModels;

    void Init(SpecialOffersData* data, SpecialOffersConfig* staticData, SpecialOffersBalance* balance) override;

    // Reaching a new district activates its offer (district 2 has the first) for 48 hours, replacing the
    // one active before.
    void UpdateActiveSpecialOffer(int32_t oldDistrict, int32_t newDistrict, Core::GameContext& ctx);
    // One frame of the expiry check, at `totalSeconds` (Unix seconds).
    void UpdateExpiry(int64_t totalSeconds);

    // The active offer, or nullptr.
    SpecialOfferModel* ActiveOffer() const;
    bool IsActive() const { return ActiveOffer() != nullptr; }
    // Seconds left of the active offer at `totalSeconds`; 0 without one.
    int64_t TimeLeft(int64_t totalSeconds) const;
};

}  // namespace Orvane::Features::SpecialOffers
