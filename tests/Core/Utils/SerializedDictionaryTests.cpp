/*
 * Checks a hash map that is saved and loaded as two parallel lists, keyData and valueData.
 * OnAfterDeserialize rebuilds the map from the lists, and OnBeforeSerialize rewrites the lists
 * from the map, so each call discards what its target held before.
 */
#include "Core/Utils/SerializedDictionary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Orvane::Core::Utils {
namespace {

TEST(SerializedDictionaryTest, LoadingPairsTheListsAndARepeatedKeyKeepsItsLastValue) {
    SerializedDictionary<std::string, int> table;
    table["stale"] = 9;
    // Pairs are applied in order, so "a" gets 1 and then 3; with "stale" dropped, two entries
    // remain.
    table.keyData = {"a", "b", "a"};
    table.valueData = {1, 2, 3};
    table.OnAfterDeserialize();
    EXPECT_EQ(table.size(), 2u);
    EXPECT_EQ(table.at("a"), 3);
    EXPECT_EQ(table.at("b"), 2);
}

TEST(SerializedDictionaryTest, TheSurplusOfTheLongerListIsIgnored) {
    SerializedDictionary<int, int> table;
    table.keyData = {1, 2, 3};
    table.valueData = {10};
    table.OnAfterDeserialize();
    EXPECT_EQ(table.size(), 1u);
    table.keyData = {1};
    table.valueData = {10, 20};
    table.OnAfterDeserialize();
    EXPECT_EQ(table.size(), 1u);
    EXPECT_EQ(table.at(1), 10);
}

TEST(SerializedDictionaryTest, SavingWritesEveryEntryPairedAndLoadingItBackGivesTheSameTable) {
    SerializedDictionary<int, std::string> table;
    // Leftover list content that saving must replace, not append to.
    table.keyData = {7, 8};
    table.valueData = {"old", "old"};
    table[1] = "one";
    table[2] = "two";
    table[3] = "three";
    table.OnBeforeSerialize();
    ASSERT_EQ(table.keyData.size(), 3u);
    ASSERT_EQ(table.valueData.size(), 3u);
    // An unordered map has no fixed order, so each key is looked up instead of expecting 1, 2, 3.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(table.at(table.keyData[i]), table.valueData[i]);

    SerializedDictionary<int, std::string> copy;
    copy.keyData = table.keyData;
    copy.valueData = table.valueData;
    copy.OnAfterDeserialize();
    using Map = std::unordered_map<int, std::string>;
    EXPECT_EQ(static_cast<const Map&>(copy), static_cast<const Map&>(table));
}

}  // namespace
}  // namespace Orvane::Core::Utils
