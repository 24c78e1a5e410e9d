/*
 * Lays out one property's save node: a flag, a counter and the name.
 */
#include "Features/GameProperties/GamePropertyData.h"

namespace Orvane::Features::GameProperties {

GamePropertyData::GamePropertyData() {
    Create(boolValue, "bool_value");
    Create(intValue, "int_value");
    Create(key, "key");
}

}  // namespace Orvane::Features::GameProperties
