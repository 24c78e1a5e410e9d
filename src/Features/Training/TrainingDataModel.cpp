/*
 * Creates the saved fields under their key strings, filling the member pointers that start out
 * null in the header.
 */
#include "Features/Training/TrainingDataModel.h"

namespace Orvane::Features::Training {

UpgradeDataModel::UpgradeDataModel() {
    Create(level, "level");
}

TrainingDataModel::TrainingDataModel() {
    Create(key, "key");
    Create(unlocked, "unlocked");
    Create(upgrades, "upgrades");
    Create(available, "available");
}

}  // namespace Orvane::Features::Training
