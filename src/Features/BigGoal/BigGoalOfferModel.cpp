#include "Features/BigGoal/BigGoalOfferModel.h"

#include <memory>

#include "Core/Context/GameContext.h"
#include "Core/Pools/ListPool.h"
#include "Features/GameReward/RewardsExtensions.h"
#include "Game/IMountState.h"
#include "Game/IReward.h"

namespace Orvane::Features::BigGoal {

bool BigGoalOfferModel::GiveReward(Core::GameContext& context, const Store::StorePurchase& purchase) {
    // The store's id, not the one a window last showed: a purchase completed after a restart finds the
    // model reset to the bike offer.
    const std::string_view bought =
        purchase.productId.empty() ? std::string_view(productId) : purchase.productId;
    if (bought == Store::ProductIds::BIKER_TIER_UP_OFFER_1) {
        // The bike's per-frame check raises the upgrades while the flag is set and the tier is low.
        data->boughtTierUp2->Value(true);
        return true;
    }
    if (bought == Store::ProductIds::BIKER_TIER_UP_OFFER_2) {
        data->boughtTierUp3->Value(true);
        return true;
    }
    if (bought != staticData->productId)
        return false;
    data->bought->Value(true);
    if (auto* bike = context.Find<Game::IMountState>())
        bike->MarkGotFromOffer();
    std::unique_ptr<Game::RewardList> rewards = Core::ListPool<Game::Reward>::Rent();
    for (GameResources::ResourceData reward : staticData->rewards) {
        reward.Construct(context);
        Core::Add(*rewards, Game::Reward(std::move(reward)));
    }
    GameReward::Apply(*rewards, context);
    GameReward::Show(std::move(rewards), context);
    return true;
}

int32_t BigGoalOfferModel::PurchaseCount() const {
    return (data->bought->Value() ? 1 : 0) + (data->boughtTierUp2->Value() ? 1 : 0) +
           (data->boughtTierUp3->Value() ? 1 : 0);
}

}  // namespace Orvane::Features::BigGoal
