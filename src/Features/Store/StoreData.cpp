/*
 * Builds the store's save records by handing each member pointer and its field name to Create. The
 * pointers start as null and the store's code uses them without a check, so a field added to a
 * record must also be created in its constructor.
 */
#include "Features/Store/StoreData.h"

namespace Orvane::Features::Store {

CrystalData::CrystalData() {
    Create(amount, "amount");
}

StoreResourceData::StoreResourceData() {
    Create(lastPurchase, "last_purchase");
    Create(ready, "ready");
    Create(amount, "amount");
    Create(purchases, "purchases");
}

GrantedPurchaseData::GrantedPurchaseData() {
    Create(productId, "product_id");
}

StoreData::StoreData() {
    Create(tab, "tab");
    Create(crystalData, "crystal_data");
    Create(bucksData, "bucks_data");
    Create(itemTokensData, "item_tokens_data");
    Create(companionTokensData, "companion_tokens_data");
    Create(heistTicketsData, "heist_tickets_data");
    Create(labTicketsData, "lab_tickets_data");
    Create(lootCasesOffers, "loot_cases_offers");
    Create(lastRefresh, "last_refresh");
    Create(grantedPurchases, "granted_purchases");
}

}  // namespace Orvane::Features::Store
