/*
 * Reads an experiment's saved value and its default, both chosen by the config's value type, so
 * the two variants hold the same alternative.
 */
#include "Features/StatsigAB/StatSigAbModel.h"

#include <stdexcept>

namespace Orvane::Features::StatsigAB {

namespace {
// Being [[noreturn]], it lets both switches end without a return. A type cast from 2 would give
// "Experiment value type 2 is not implemented".
[[noreturn]] void NotImplemented(StatSigAbValueType type) {
    throw std::logic_error("Experiment value type " + std::to_string(static_cast<int32_t>(type)) +
                           " is not implemented");
}
}  // namespace

StatSigAbModel::Value StatSigAbModel::GetValue() const {
    switch (config->valueType) {
        case StatSigAbValueType::String:
            // A string that has no value reads as an empty one.
            return data->stringVariant->Value().value_or(std::string());
        case StatSigAbValueType::Double:
            return data->doubleVariant->Value();
    }
    NotImplemented(config->valueType);
}

StatSigAbModel::Value StatSigAbModel::GetDefaultValue() const {
    switch (config->valueType) {
        case StatSigAbValueType::String:
            return config->defaultStringValue;
        case StatSigAbValueType::Double:
            return config->defaultDoubleValue;
    }
    NotImplemented(config->valueType);
}

std::string StatSigAbModel::AssignedGroupKey() const {
    // No value and an empty name both count as no group.
    const std::string group = data->assignedGroup->Value().value_or(std::string());
    return group.empty() ? std::string("NO_GROUP_FOUND") : group;
}

}  // namespace Orvane::Features::StatsigAB
