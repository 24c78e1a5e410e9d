/*
 * Pairs each child pointer of the two save models with its name on construction; "Upgrades" alone
 * starts with a capital.
 */
#include "Features/ExpensiveTraining/ExpensiveTrainingDataModel.h"

namespace Orvane::Features::ExpensiveTraining {

TieredUpgradeDataModel::TieredUpgradeDataModel() {
    Create(lvl, "lvl");
}

ExpensiveTrainingDataModel::ExpensiveTrainingDataModel() {
    Create(tier, "tier");
    Create(available, "available");
    Create(unlocked, "unlocked");
    Create(upgrades, "Upgrades");
}

}  // namespace Orvane::Features::ExpensiveTraining
