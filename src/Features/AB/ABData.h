#pragma once

#include <cstdint>
#include <string>

#include "Core/SaveTree/DataModel.h"
#include "Core/SaveTree/DataVar.h"
#include "Core/SaveTree/DicDataModel.h"

namespace Orvane::Features::AB {

// The saved assignment of one test.
class ABTestData final : public Core::DataModel {
public:
    ABTestData();

    Core::DataVar<std::string>* variant = nullptr;
    Core::DataVar<int32_t>* timesChanged = nullptr;  // remote re-assignments after the first
    Core::DataVar<bool>* initialized = nullptr;      // the remote configuration has assigned it
    Core::DataVar<bool>* preInitialized = nullptr;   // a provisional variant has been drawn
};

// The saved A/B tests, node "ab_data".
class ABData final : public Core::DataModel {
public:
    ABData();

    Core::DataVar<bool>* oldUser = nullptr;  // a fetch has completed on this save
    Core::DicDataModel<ABTestData>* abTests = nullptr;
};

}  // namespace Orvane::Features::AB
