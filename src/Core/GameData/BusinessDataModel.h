#pragma once

#include <cstdint>
#include <string>

#include "Core/SaveTree/DataModel.h"
#include "Core/SaveTree/DataVar.h"

namespace Orvane::Core {

// One timed business of the city economy.
class BusinessDataModel final : public DataModel {
public:
    BusinessDataModel();

    DataVar<std::string>* key = nullptr;
    DataVar<bool>* automated = nullptr;
    // A companion is assigned.
    DataVar<bool>* equipped = nullptr;
    DataVar<std::string>* companionId = nullptr;
    DataVar<bool>* isUnlocked = nullptr;
    DataVar<int32_t>* level = nullptr;
    // UTC time in whole seconds at which the running production started.
    DataVar<int64_t>* startProduction = nullptr;
    // A finished production waits to be collected.
    DataVar<bool>* canCollect = nullptr;
    // A production is running.
    DataVar<bool>* inUse = nullptr;
    // Seconds left of the running production.
    DataVar<int64_t>* remainingTime = nullptr;
};

class BusinessUpgrade final : public DataModel {
public:
    BusinessUpgrade();

    DataVar<int32_t>* level = nullptr;
};

}  // namespace Orvane::Core
