#pragma once

#include <cstdint>

#include "Core/SaveTree/DataModel.h"
#include "Core/SaveTree/DataVar.h"

namespace Orvane::Features::ItemDrop {

// One drop source, under its key in "itemDrops".
class ItemDropDataModel final : public Core::DataModel {
public:
    ItemDropDataModel();

    // Drops since the last refresh.
    Core::DataVar<int32_t>* amount = nullptr;
    // Unix seconds.
    Core::DataVar<int64_t>* lastRefresh = nullptr;
    // Unix seconds.
    Core::DataVar<int64_t>* lastDrop = nullptr;
    Core::DataVar<int32_t>* charges = nullptr;
    Core::DataVar<bool>* isUnlocked = nullptr;
};

}  // namespace Orvane::Features::ItemDrop
