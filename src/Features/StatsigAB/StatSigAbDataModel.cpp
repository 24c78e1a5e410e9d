/*
 * Sets up the six saved fields of an experiment entry, tying each to the name it is stored under.
 */
#include "Features/StatsigAB/StatSigAbDataModel.h"

namespace Orvane::Features::StatsigAB {

StatSigAbDataModel::StatSigAbDataModel() {
    Create(changes, "changes");
    Create(stringVariant, "string_variant");
    Create(doubleVariant, "double_variant");
    Create(isInitialized, "is_initialized");
    Create(assignedGroup, "assigned_group");
    Create(abValueUsed, "ab_value_used");
}

}  // namespace Orvane::Features::StatsigAB
