#pragma once

#include <string>
#include <variant>

#include "Features/StatsigAB/StatSigAbConfig.h"
#include "Features/StatsigAB/StatSigAbDataModel.h"

namespace Orvane::Features::StatsigAB {

// One experiment entry with its config: the value read by the config's value type.
class StatSigAbModel {
public:
    using Value = std::variant<std::string, double>;

    StatSigAbDataModel* data = nullptr;
    const StatSigAbConfig* config = nullptr;

    StatSigAbModel(StatSigAbDataModel& entry, const StatSigAbConfig& entryConfig)
        : data(&entry), config(&entryConfig) {}

    const std::string& Key() const { return config->key; }
    // Throws std::logic_error for a value type that has no reading.
    Value GetValue() const;
    Value GetDefaultValue() const;
    bool UsedAbValue() const { return data->abValueUsed->Value(); }
    bool DontUpdateAfterFistInit() const { return config->dontUpdateAfterFirstInitialization; }
    // "NO_GROUP_FOUND" while no group is assigned.
    std::string AssignedGroupKey() const;
};

}  // namespace Orvane::Features::StatsigAB
