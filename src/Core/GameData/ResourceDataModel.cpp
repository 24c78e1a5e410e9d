/*
 * Binds each member of a resource record to the name its value is saved under.
 */
#include "Core/GameData/ResourceDataModel.h"

namespace Orvane::Core {

ResourceDataModel::ResourceDataModel() {
    Create(key, "key");
    Create(value, "value");
    Create(totalAmount, "total_amount");
    Create(discovered, "discovered");
    Create(gps, "gps");
}

}  // namespace Orvane::Core
