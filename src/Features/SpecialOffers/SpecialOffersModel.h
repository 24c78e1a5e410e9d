#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Context/Subscription.h"
#include "Core/Context/Var.h"
#include "Core/Repositories/BaseModel.h"
#include "Features/SpecialOffers/SpecialOffersConfig.h"
#include "Features/SpecialOffers/SpecialOffersData.h"
#include "Features/Store/BaseIAPModel.h"
#include "Features/Store/IStorePurchaseGroup.h"
#include "Game/IReward.h"

namespace Orvane::Features::SpecialOffers {

// One district's offer as a store product.
class SpecialOfferModel final
    : public Store::BaseIAPModel<SpecialOfferData, SpecialOfferConfig, SpecialOffersBalance> {
public:
    // Seconds left while the offer is the active one; 0 until its first update. Not saved.
    Core::Var<int64_t> remainingTime;
    // The heads-up display's subscription to remainingTime.
    Core::Subscription<int64_t> sub;

    std::string_view ProductId() const override { return staticData->productId; }
    // A new list: the weapon, then the other rewards in order. The caller releases it to the pool.
    std::unique_ptr<Game::RewardList> GetRewards(Core::GameContext& ctx) const;
    // Applies and shows every reward, then marks the offer expired and bought. The purchase names this
    // offer only: one product id, one model.
    bool GiveReward(Core::GameContext& ctx, const Store::StorePurchase& purchase) override;
};

// The special offers: which one is active, activated by the player's district.
class SpecialOffersModel final
    : public Core::BaseModel<SpecialOffersData, SpecialOffersConfig, SpecialOffersBalance>,
      public Store::IStorePurchaseGroup {
public:
    std::vector<std::unique_ptr<SpecialOfferModel>> specialOfferModels;

    void Init(SpecialOffersData* data, SpecialOffersConfig* staticData,
              SpecialOffersBalance* balance) override;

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

    // The offers bought, for the store's purchase count.
    int32_t PurchaseCount() const override;
    // "offers: ..." with the active offer, its time left and rewards, on a new line.
    void Report(std::string& text, Core::GameContext& ctx) const override;
};

}  // namespace Orvane::Features::SpecialOffers
