/*
 * Binds the two counters to their names in the save tree.
 */
#include "Features/GameData/ItemDropGroupData.h"

namespace Orvane::Features::GameData {

ItemDropGroupData::ItemDropGroupData() {
    Create(commonCount, "common_count");
    Create(itemCount, "item_count");
}

}  // namespace Orvane::Features::GameData
