#pragma once

#include <cstdint>
#include <string>

#include "Core/SaveTree/DataModel.h"
#include "Core/SaveTree/DataVar.h"
#include "Core/SaveTree/ListDataModel.h"

namespace Orvane::Features::FreshBusiness {

// A queued order: its queue configuration's key.
class FreshBusinessQueueElemData final : public Core::DataModel {
public:
    FreshBusinessQueueElemData();

    Core::DataVar<std::string>* key = nullptr;
};

// Finished queue output waiting to be collected.
class UncollectedResource final : public Core::DataModel {
public:
    UncollectedResource();

    Core::DataVar<std::string>* key = nullptr;
    Core::DataVar<double>* value = nullptr;
};

class FreshBusinessUpgradeData final : public Core::DataModel {
public:
    FreshBusinessUpgradeData();

    Core::DataVar<int32_t>* level = nullptr;
};

// One production business, under its business key.
class BusinessDataModel final : public Core::DataModel {
public:
    BusinessDataModel();

    Core::DataVar<int32_t>* level = nullptr;
    Core::DataVar<int32_t>* queueSize = nullptr;
    Core::DataVar<int32_t>* inQueue = nullptr;
    Core::ListDataModel<FreshBusinessQueueElemData>* queueData = nullptr;
    // Unix seconds of the last production step.
    Core::DataVar<int64_t>* lastResource = nullptr;
    Core::DataVar<bool>* isUnlocked = nullptr;
    Core::ListDataModel<UncollectedResource>* uncollected = nullptr;
    Core::DataVar<bool>* inited = nullptr;
    // The restock fraction the player chose.
    Core::DataVar<double>* weight = nullptr;
    // Input waiting to be processed.
    Core::DataVar<double>* inStock = nullptr;
    // One per upgrade line, matched by position.
    Core::ListDataModel<FreshBusinessUpgradeData>* upgradesData = nullptr;
    // Output produced and not yet collected.
    Core::DataVar<double>* processed = nullptr;
};

}  // namespace Orvane::Features::FreshBusiness
