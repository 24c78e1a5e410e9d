#pragma once

#include <string_view>

#include "Core/Repositories/BaseModel.h"
#include "Features/Store/IStoreProduct.h"

namespace Orvane::Features::Store {

// What every product model does through the game's store listener.
namespace IAP {
// Starts the store's purchase of the id (nothing while the store is not initialised) and counts one
// shop activity of the player either way.
void InitiatePurchase(std::string_view productId, Core::GameContext& ctx);
const Engine::Product* GetProductData(std::string_view productId, Core::GameContext& ctx);
bool IsStoreInitialized(Core::GameContext& ctx);
}  // namespace IAP

// The base of every product model: a model over its saved record, its configuration and its balance
// that the store can sell.
template <class TData, class TConfig, class TBalance>
class BaseIAPModel : public Core::BaseModel<TData, TConfig, TBalance>, public IStoreProduct {
public:
    Core::GameContext* ctx = nullptr;

    void InitiatePurchase(Core::GameContext& context) override {
        IAP::InitiatePurchase(ProductId(), context);
    }
    const Engine::Product* GetProductData(Core::GameContext& context) override {
        return IAP::GetProductData(ProductId(), context);
    }
    std::string_view ProductId() const override = 0;
    bool GiveReward(Core::GameContext& context, const StorePurchase& purchase) override = 0;
    bool IsStoreInitialized(Core::GameContext& context) const { return IAP::IsStoreInitialized(context); }
};

}  // namespace Orvane::Features::Store
