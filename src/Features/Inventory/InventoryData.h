#pragma once

#include <cstdint>
#include <string>

#include "Core/SaveTree/DataModel.h"
#include "Core/SaveTree/DataVar.h"
#include "Core/SaveTree/ListDataModel.h"

namespace Orvane::Features::Inventory {

// An item already presented once as new.
class UniqueItem final : public Core::DataModel {
public:
    UniqueItem();

    Core::DataVar<int32_t>* itemVal = nullptr;
    Core::DataVar<std::string>* itemKey = nullptr;
};

// What the inventory keeps beyond one opening of its window.
class InventoryData final : public Core::DataModel {
public:
    InventoryData();

    Core::DataVar<int32_t>* filter = nullptr;
    Core::DataVar<bool>* recycle = nullptr;
    Core::DataVar<bool>* inited = nullptr;
    Core::ListDataModel<UniqueItem>* uniqueItems = nullptr;
};

}  // namespace Orvane::Features::Inventory
