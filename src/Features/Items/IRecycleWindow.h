#pragma once

#include <vector>

namespace Orvane::Features::Items {

class ItemModel;

// The recycle window as the windows that hand it items see it: the items to refund and reset, and
// whether they are removed afterwards.
class IRecycleWindow {
public:
    static constexpr const char* WindowKey = "Recycle";

    virtual ~IRecycleWindow() = default;
    virtual void SetData(std::vector<ItemModel*> items, bool destroy) = 0;
};

}  // namespace Orvane::Features::Items
