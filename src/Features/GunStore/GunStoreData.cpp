/*
 * Ties every field to the key it is saved under; renaming a key, such as "refresh" for
 * lastRefresh, would orphan existing values.
 */
#include "Features/GunStore/GunStoreData.h"

namespace Orvane::Features::GunStore {

GunStoreItemData::GunStoreItemData() {
    Create(opened, "opened");
}

GunStoreData::GunStoreData() {
    Create(isUnlocked, "isUnlocked");
    Create(rolls, "rolls");
    Create(lastRefresh, "refresh");
    Create(totalRolls, "totalRolls");
    Create(available, "available");
    Create(items, "items");
}

}  // namespace Orvane::Features::GunStore
