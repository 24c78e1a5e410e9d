#pragma once

#include <cstdint>

#include "Core/SaveTree/DataModel.h"
#include "Core/SaveTree/DataVar.h"
#include "Core/SaveTree/ListDataModel.h"

namespace Orvane::Features::GunStore {

// One configured weapon.
class GunStoreItemData final : public Core::DataModel {
public:
    GunStoreItemData();

    Core::DataVar<bool>* opened = nullptr;
};

class GunStoreData final : public Core::DataModel {
public:
    GunStoreData();

    Core::DataVar<bool>* isUnlocked = nullptr;
    // Rolls since the last refresh.
    Core::DataVar<int32_t>* rolls = nullptr;
    // The frame clock's seconds at the last refresh.
    Core::DataVar<int64_t>* lastRefresh = nullptr;
    Core::DataVar<int32_t>* totalRolls = nullptr;
    Core::DataVar<bool>* available = nullptr;
    // One per configured weapon, matched by position.
    Core::ListDataModel<GunStoreItemData>* items = nullptr;
};

}  // namespace Orvane::Features::GunStore
