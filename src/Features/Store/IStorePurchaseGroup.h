#pragma once

#include <cstdint>
#include <string>

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::Store {

// Products sold outside the store's own packs (the special offers, the bike offers): the store's
// purchase count and its console report take them in through the context's Bin<IStorePurchaseGroup*>,
// so the store needs to know none of those features.
class IStorePurchaseGroup {
public:
    virtual ~IStorePurchaseGroup() = default;
    // How many of its products were bought.
    virtual int32_t PurchaseCount() const = 0;
    // Appends its lines to the store's console report; nothing by default.
    virtual void Report(std::string& text, Core::GameContext& ctx) const {
        (void)text;
        (void)ctx;
    }
};

}  // namespace Orvane::Features::Store
