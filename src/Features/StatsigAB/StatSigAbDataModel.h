#pragma once

#include <cstdint>
#include <string>

#include "Core/SaveTree/DataModel.h"
#include "Core/SaveTree/DataVar.h"

namespace Orvane::Features::StatsigAB {

// One saved experiment entry, kept under its config's key in "stat_sig_ab_items".
class StatSigAbDataModel final : public Core::DataModel {
public:
    StatSigAbDataModel();

    Core::DataVar<int32_t>* changes = nullptr;
    Core::DataVar<std::string>* stringVariant = nullptr;
    Core::DataVar<double>* doubleVariant = nullptr;
    Core::DataVar<bool>* isInitialized = nullptr;
    Core::DataVar<std::string>* assignedGroup = nullptr;
    Core::DataVar<bool>* abValueUsed = nullptr;
};

}  // namespace Orvane::Features::StatsigAB
