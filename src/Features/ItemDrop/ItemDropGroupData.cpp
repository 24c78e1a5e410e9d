/*
 * Creates the two counters of a drop group under their saved names.
 */
#include "Features/ItemDrop/ItemDropGroupData.h"

namespace Orvane::Features::ItemDrop {

ItemDropGroupData::ItemDropGroupData() {
    Create(commonCount, "common_count");
    Create(itemCount, "item_count");
}

}  // namespace Orvane::Features::ItemDrop
