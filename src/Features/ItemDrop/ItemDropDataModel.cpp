/*
 * Builds a drop source's saved record by creating each field under the name it has there.
 */
#include "Features/ItemDrop/ItemDropDataModel.h"

namespace Orvane::Features::ItemDrop {

ItemDropDataModel::ItemDropDataModel() {
    Create(amount, "amount");
    Create(lastRefresh, "lastRefresh");
    Create(lastDrop, "lastDrop");
    Create(charges, "charges");
    Create(isUnlocked, "isUnlocked");
}

}  // namespace Orvane::Features::ItemDrop
