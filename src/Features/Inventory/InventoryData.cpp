/*
 * Creates the save nodes of the inventory record and of its presented-item entries, each under a
 * fixed string key.
 */
#include "Features/Inventory/InventoryData.h"

namespace Orvane::Features::Inventory {

UniqueItem::UniqueItem() {
    Create(itemVal, "item_val");
    Create(itemKey, "item_key");
}

InventoryData::InventoryData() {
    Create(filter, "filter");
    Create(recycle, "recycle");
    Create(inited, "inited");
    Create(uniqueItems, "unique_items");
}

}  // namespace Orvane::Features::Inventory
