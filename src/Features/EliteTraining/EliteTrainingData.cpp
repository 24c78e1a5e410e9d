/*
 * Creates the save entries under fixed names; changing a name would leave values saved under the
 * old one unread.
 */
#include "Features/EliteTraining/EliteTrainingData.h"

namespace Orvane::Features::EliteTraining {

EliteTrainingUpgradeData::EliteTrainingUpgradeData() {
    Create(level, "level");
}

EliteTrainingData::EliteTrainingData() {
    Create(unlocked, "unlocked");
    Create(upgradesData, "upgrades");
    Create(available, "available");
}

}  // namespace Orvane::Features::EliteTraining
