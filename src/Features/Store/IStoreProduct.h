#pragma once

#include <string_view>

namespace Orvane::Engine {
struct Product;
}

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::Store {

// What the store delivered: the product bought and its transaction, so that a model registered under
// several ids grants what was bought, not what it last showed.
struct StorePurchase {
    std::string_view productId;
    std::string_view transactionId;
};

// Every product the store sells, registered in the context's KeyBin<IStoreProduct*> under the string
// hash of its product id.
class IStoreProduct {
public:
    virtual ~IStoreProduct() = default;
    virtual std::string_view ProductId() const = 0;
    // Starts the store's purchase; the grant arrives later through GiveReward.
    virtual void InitiatePurchase(Core::GameContext& ctx) = 0;
    // The store's record of the product; nullptr until the store is initialised.
    virtual const Engine::Product* GetProductData(Core::GameContext& ctx) = 0;
    // Grants the purchase; false when nothing could be granted, so the store keeps it open.
    virtual bool GiveReward(Core::GameContext& ctx, const StorePurchase& purchase) = 0;
};

}  // namespace Orvane::Features::Store
