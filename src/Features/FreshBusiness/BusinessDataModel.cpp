/*
 * Ties the fields of the business save models to named nodes: each constructor passes its pointers
 * to Create with a string name. The strings are independent of the member names, so renaming a
 * member leaves its node name as it was.
 */
#include "Features/FreshBusiness/BusinessDataModel.h"

namespace Orvane::Features::FreshBusiness {

FreshBusinessQueueElemData::FreshBusinessQueueElemData() {
    Create(key, "key");
}

UncollectedResource::UncollectedResource() {
    Create(key, "key");
    Create(value, "value");
}

FreshBusinessUpgradeData::FreshBusinessUpgradeData() {
    Create(level, "level");
}

BusinessDataModel::BusinessDataModel() {
    Create(level, "level");
    Create(queueSize, "queueSize");
    Create(inQueue, "inQueue");
    // Node names mix styles, such as queue_data beside queueSize.
    Create(queueData, "queue_data");
    Create(lastResource, "last_resource");
    Create(isUnlocked, "is_unlocked");
    Create(uncollected, "uncollected");
    Create(inited, "inited");
    Create(weight, "weight");
    Create(inStock, "inStock");
    Create(upgradesData, "upgrades_data");
    Create(processed, "processed");
}

}  // namespace Orvane::Features::FreshBusiness
