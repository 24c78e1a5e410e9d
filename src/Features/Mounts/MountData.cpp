/*
 * Builds the bike's save records: each constructor creates its fields under fixed string keys, the
 * names that tie a field to its place in the save tree.
 */
#include "Features/Mounts/MountData.h"

namespace Orvane::Features::Mounts {

MountUpgradeData::MountUpgradeData() {
    Create(level, "level");
}

MountData::MountData() {
    Create(lastPosition, "last_position");
    Create(mounted, "mounted");
    Create(lastRotation, "last_rotation");
    Create(unlocked, "unlocked");
    Create(isBuildingUnlocked, "is_building_unlocked");
    Create(available, "available");
    Create(mountUpgradesData, "mount_upgrades_data");
    Create(gotFromOffer, "got_from_offer");
    Create(tier, "tier");
}

}  // namespace Orvane::Features::Mounts
