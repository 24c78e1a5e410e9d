/*
 * Creates the workshop's saved unlock flag under the key "is_unlocked".
 */
#include "Features/Workshop/WorkshopData.h"

namespace Orvane::Features::Workshop {

WorkshopData::WorkshopData() {
    Create(isUnlocked, "is_unlocked");
}

}  // namespace Orvane::Features::Workshop
