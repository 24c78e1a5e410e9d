/*
 * Describes an experiment as plain data, with valueType choosing which of the two defaults
 * applies.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Orvane::Features::StatsigAB {

enum class StatSigAbValueType : int32_t { String = 0, Double = 1 };

// The initialisers let a config be made from its key alone, as the repository's placeholder is;
// its value type is then String.
struct StatSigAbConfig {
    std::string key;
    std::string defaultStringValue;
    std::string experimentName;
    std::string variantProperyName;
    StatSigAbValueType valueType = StatSigAbValueType::String;
    double defaultDoubleValue = 0.0;
    bool onlyForNewPlayer = false;
    bool dontUpdateAfterFirstInitialization = false;
};

struct StatSigAbKeys {
    static constexpr std::string_view UPGRADE_COST_MULTIPLIER_OPTIMIZER = "upgrade_cost_multiplier_optimizer";
};

}  // namespace Orvane::Features::StatsigAB
