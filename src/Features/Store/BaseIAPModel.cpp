/*
 * Passes store requests to the context's StoreListener and copes with there being none: no
 * purchase starts, there is no product data, and the store counts as not initialised.
 */
#include "Features/Store/BaseIAPModel.h"

#include "Core/Context/GameContext.h"
#include "Features/Store/StoreListener.h"
#include "Features/User/UserRepository.h"

namespace Orvane::Features::Store::IAP {

void InitiatePurchase(std::string_view productId, Core::GameContext& ctx) {
    if (StoreListener* listener = ctx.Find<StoreListener>())
        listener->InitiatePurchase(productId, ctx);
    // Counted whether or not a listener was found, but only when the user repository exists and
    // has its model.
    if (User::UserRepository* users = ctx.Find<User::UserRepository>(); users != nullptr && users->model)
        ++users->model->shopActivityLastMinute;
}

const Engine::Product* GetProductData(std::string_view productId, Core::GameContext& ctx) {
    const StoreListener* listener = ctx.Find<StoreListener>();
    return listener != nullptr ? listener->GetProductData(productId) : nullptr;
}

bool IsStoreInitialized(Core::GameContext& ctx) {
    const StoreListener* listener = ctx.Find<StoreListener>();
    return listener != nullptr && listener->IsStoreInitialized();
}

}  // namespace Orvane::Features::Store::IAP
