#pragma once

#include <cstdint>
#include <string>

#include "Core/SaveTree/DataModel.h"
#include "Core/SaveTree/DataVar.h"
#include "Core/SaveTree/DicDataModel.h"
#include "Core/SaveTree/ListDataModel.h"

namespace Orvane::Features::Store {

// One gem pack: times bought.
class CrystalData final : public Core::DataModel {
public:
    CrystalData();

    Core::DataVar<int32_t>* amount = nullptr;
};

// One resource pack.
class StoreResourceData final : public Core::DataModel {
public:
    StoreResourceData();

    // Unix seconds when the free pack was last taken.
    Core::DataVar<int64_t>* lastPurchase = nullptr;
    Core::DataVar<bool>* ready = nullptr;
    Core::DataVar<int32_t>* amount = nullptr;
    Core::DataVar<int32_t>* purchases = nullptr;
};

// One loot case offer: a record without fields, matched by position.
class LootCaseOfferData final : public Core::DataModel {
public:
};

// A purchase the store delivered and the game granted, under its transaction id: delivered again, it
// is not granted again.
class GrantedPurchaseData final : public Core::DataModel {
public:
    GrantedPurchaseData();

    Core::DataVar<std::string>* productId = nullptr;
};

// The store's packs, each list matched by position to its configuration list.
class StoreData final : public Core::DataModel {
public:
    StoreData();

    Core::DataVar<std::string>* tab = nullptr;
    Core::ListDataModel<CrystalData>* crystalData = nullptr;
    Core::ListDataModel<StoreResourceData>* bucksData = nullptr;
    Core::ListDataModel<StoreResourceData>* itemTokensData = nullptr;
    Core::ListDataModel<StoreResourceData>* companionTokensData = nullptr;
    Core::ListDataModel<StoreResourceData>* heistTicketsData = nullptr;
    Core::ListDataModel<StoreResourceData>* labTicketsData = nullptr;
    Core::ListDataModel<LootCaseOfferData>* lootCasesOffers = nullptr;
    // The frame clock's seconds at the last daily reset.
    Core::DataVar<int64_t>* lastRefresh = nullptr;
    Core::DicDataModel<GrantedPurchaseData>* grantedPurchases = nullptr;
};

}  // namespace Orvane::Features::Store
