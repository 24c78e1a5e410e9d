#pragma once

#include <string>

#include "Core/SaveTree/DataModel.h"
#include "Core/SaveTree/DataVar.h"

namespace Orvane::Core {

// One currency or resource.
class ResourceDataModel final : public DataModel {
public:
    ResourceDataModel();

    // Never set by the resources repository, so it is saved as nil.
    DataVar<std::string>* key = nullptr;
    DataVar<double>* value = nullptr;
    // Everything ever added.
    DataVar<double>* totalAmount = nullptr;
    // True once any amount was added.
    DataVar<bool>* discovered = nullptr;
    // Estimated income per second.
    DataVar<double>* gps = nullptr;
};

}  // namespace Orvane::Core
