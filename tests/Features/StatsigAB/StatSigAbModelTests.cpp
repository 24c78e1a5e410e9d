/*
 * Checks how a model reads an experiment's value from two places: the saved entry, which holds the
 * values and the assigned group, and the config, which says which of the values counts and what
 * the defaults are. The model works on the caller's objects, so the tests change those and read
 * the result through it.
 */
#include "Features/StatsigAB/StatSigAbModel.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Orvane::Features::StatsigAB {
namespace {

TEST(StatSigAbModel, ANewEntryReadsEmptyWithNoGroup) {
    StatSigAbDataModel entry;
    const StatSigAbConfig config{.key = "key"};
    const StatSigAbModel model(entry, config);
    EXPECT_EQ(model.Key(), "key");
    EXPECT_EQ(std::get<std::string>(model.GetValue()), "");
    EXPECT_EQ(model.AssignedGroupKey(), "NO_GROUP_FOUND");
    EXPECT_FALSE(model.UsedAbValue());
    // Pins the names and the order of the entry's fields; adding, renaming or moving one fails
    // here.
    std::vector<std::string> keys;
    for (const auto& child : entry.baseDataModels())
        keys.emplace_back(child.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"changes", "string_variant", "double_variant", "is_initialized",
                                              "assigned_group", "ab_value_used"}));
}

TEST(StatSigAbModel, ValuesFollowTheValueType) {
    StatSigAbDataModel entry;
    entry.doubleVariant->Value(1.25);
    entry.stringVariant->Value(std::string("fast"));
    entry.assignedGroup->Value(std::string("test_group"));
    // Both variants and both defaults are filled with different values, so reading the wrong one
    // shows.
    StatSigAbConfig config{.key = "k",
                           .defaultStringValue = "slow",
                           .valueType = StatSigAbValueType::Double,
                           .defaultDoubleValue = 2.0};
    const StatSigAbModel model(entry, config);
    EXPECT_EQ(std::get<double>(model.GetValue()), 1.25);
    EXPECT_EQ(std::get<double>(model.GetDefaultValue()), 2.0);
    EXPECT_EQ(model.AssignedGroupKey(), "test_group");
    // The model is not built again: it sees the changed type through the same config, which must
    // therefore outlive it.
    config.valueType = StatSigAbValueType::String;
    EXPECT_EQ(std::get<std::string>(model.GetValue()), "fast");
    EXPECT_EQ(std::get<std::string>(model.GetDefaultValue()), "slow");
    // Neither String nor Double, so reading the value throws instead of falling back to one of
    // them.
    config.valueType = static_cast<StatSigAbValueType>(2);
    EXPECT_THROW((void)model.GetValue(), std::logic_error);
}

}  // namespace
}  // namespace Orvane::Features::StatsigAB
