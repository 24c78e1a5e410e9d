#pragma once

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

}  // namespace Orvane::Features::Store
