/*
 * Save record of the merge building: two flags, null until the constructor creates them through
 * Create.
 */
#pragma once

#include "Core/SaveTree/DataModel.h"
#include "Core/SaveTree/DataVar.h"

namespace Orvane::Features::ItemsMerge {

class ItemsMergeData final : public Core::DataModel {
public:
    ItemsMergeData();

    Core::DataVar<bool>* isUnlocked = nullptr;
    Core::DataVar<bool>* available = nullptr;
};

}  // namespace Orvane::Features::ItemsMerge
