#pragma once

#include <string>
#include <string_view>

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::Store {

// A pack that a rewarded advertisement pays for: the ads call GiveRewards once the advertisement has
// paid out.
class IAdPack {
public:
    virtual ~IAdPack() = default;
    virtual std::string_view Key() const = 0;
    virtual void GiveRewards(Core::GameContext& ctx) = 0;
};

// What the store's ad packs ask of the rewarded ads; published in the context's slot of IStoreAds by
// the ads. Without one no advertisement can be watched.
class IStoreAds {
public:
    virtual ~IStoreAds() = default;
    virtual bool CanWatch(Core::GameContext& ctx) = 0;
    virtual void Watch(Core::GameContext& ctx, IAdPack& pack) = 0;
};

// What the store's windows ask of the real-money purchases for a gem pack; published in the context's
// slot of IGemPackSales by the purchase flow. Without one, or before the purchase service is ready,
// prices read "..." and a tap starts nothing.
class IGemPackSales {
public:
    virtual ~IGemPackSales() = default;
    virtual bool IsStoreInitialized(Core::GameContext& ctx) = 0;
    // The product's localised price text.
    virtual std::string PriceText(Core::GameContext& ctx, std::string_view productId) = 0;
    virtual void InitiatePurchase(Core::GameContext& ctx, std::string_view productId) = 0;
};

// The price a gem pack tile shows.
std::string GemPackPriceText(Core::GameContext& ctx, std::string_view productId);
// Starts the purchase when the purchase service is ready; nothing otherwise.
void InitiateGemPackPurchase(Core::GameContext& ctx, std::string_view productId);

}  // namespace Orvane::Features::Store
