#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Core/Providers/IConfig.h"
#include "Core/Repositories/BaseBalance.h"
#include "Features/BigGoal/BigGoalData.h"
#include "Features/GameResources/ResourceData.h"
#include "Features/Store/BaseIAPModel.h"
#include "Features/Store/IStorePurchaseGroup.h"
#include "Features/Store/ProductIds.h"

namespace Orvane::Features::BigGoal {

// The bike offer: sells the bike by granting what the biker asks for.
class BigGoalOfferConfig final : public Core::IConfig {
public:
    std::string productId{Store::ProductIds::BIKER_OFFER};
    std::vector<GameResources::ResourceData> rewards = {{"Wood", 500}, {"Apples", 500}, {"Metals", 500}};

    std::string_view Key() const override { return {}; }
};

// A tier-up offer: raises every bike upgrade to the caps of the bike's tier.
class BikeTierUpOfferConfig final : public Core::IConfig {
public:
    explicit BikeTierUpOfferConfig(std::string_view productId) : productId(productId) {}

    std::string productId;

    std::string_view Key() const override { return {}; }
};

// One model for the three bike products, registered under each of their ids. It grants what the store
// says was bought; `productId` only says which product its windows show.
class BigGoalOfferModel final
    : public Store::BaseIAPModel<BigGoalOfferData, const BigGoalOfferConfig, Core::BaseBalance>,
      public Store::IStorePurchaseGroup {
public:
    std::string productId{Store::ProductIds::BIKER_OFFER};

    std::string_view ProductId() const override { return productId; }
    void SetProductId(std::string_view id) { productId = id; }
    bool GiveReward(Core::GameContext& context, const Store::StorePurchase& purchase) override;
    // One for each of the three offers bought.
    int32_t PurchaseCount() const override;
};

}  // namespace Orvane::Features::BigGoal
