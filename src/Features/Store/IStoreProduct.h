#pragma once

#include <string>

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::Store {

// Every product sold for real money: found in the context's store-product key bin under the string hash
// of its product id, and granted through it once the purchase is made.
class IStoreProduct {
public:
    virtual ~IStoreProduct() = default;
    virtual const std::string& ProductId() const = 0;
    // Grants the product.
    virtual void GiveReward(Core::GameContext& ctx) = 0;
};

}  // namespace Orvane::Features::Store
