/*
 * Builds the goal's model and its offer model from saved data and config, then makes the offer
 * reachable for the store. Setup must have run first, because Init reads data->offerData.
 */
#include "Features/BigGoal/BigGoalRepository.h"

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/Utils/StringHash.h"
#include "Features/Store/IStoreProduct.h"

namespace Orvane::Features::BigGoal {

void BigGoalRepository::Init(Core::GameContext& ctx) {
    config = ctx.Get<BigGoalConfig>();
    model = std::make_unique<BigGoalModel>();
    model->Init(data, config, ctx.Get<Core::BaseBalance>());
    auto& offer = model->bigGoalOfferModel = std::make_unique<BigGoalOfferModel>();
    offer->ctx = &ctx;
    // The offer gets the address of a config member, so the config has to outlive the model.
    offer->Init(data->offerData, &config->bigGoalOfferConfig, ctx.Get<Core::BaseBalance>());
    offer->SetProductId(config->bigGoalOfferConfig.productId);
    Core::KeyBin<Store::IStoreProduct*>& products = ctx.GetKeyBin<Store::IStoreProduct*>();
    // One offer object goes in under three hashed ids, as a raw pointer; the model keeps
    // ownership.
    for (const std::string_view id : {std::string_view(config->bigGoalOfferConfig.productId),
                                      std::string_view(config->bikeTierUpOfferConfig1.productId),
                                      std::string_view(config->bikeTierUpOfferConfig2.productId)})
        Core::Add(products, Core::StringHash(id), offer.get());
    Core::Add(ctx.GetBin<Store::IStorePurchaseGroup*>(), offer.get());
}

}  // namespace Orvane::Features::BigGoal
