/*
 * Creates the merge building's two flags under their stored names.
 */
#include "Features/ItemsMerge/ItemsMergeData.h"

namespace Orvane::Features::ItemsMerge {

ItemsMergeData::ItemsMergeData() {
    Create(isUnlocked, "is_unlocked");
    Create(available, "available");
}

}  // namespace Orvane::Features::ItemsMerge
