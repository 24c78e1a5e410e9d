/*
 * Checks the array helpers: searches return the first matching index or -1, and Grow swaps the
 * caller's raw array for a longer one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Utils/ArrayHelpers.h"

using namespace Orvane::Core;

TEST(ArrayHelpers, IndexOfSearchesTheWholeArray) {
    const std::vector<int32_t> values{4, 0, 7, 7};
    // 7 stands at 2 and 3; the lower index is returned.
    EXPECT_EQ(ArrayHelpers::IndexOfUnsafeInt(values, 7), 2);
    EXPECT_EQ(ArrayHelpers::IndexOfUnsafeInt(values, 0), 1);
    EXPECT_EQ(ArrayHelpers::IndexOfUnsafeInt(values, 9), -1);
    EXPECT_EQ(ArrayHelpers::IndexOfUnsafeInt({}, 0), -1);
}

TEST(ArrayHelpers, IndexOfAsksTheComparerElementFirst) {
    // A prefix test is not symmetric, so the argument order shows.
    const auto startsWith = [](const std::string& element, const std::string& value) {
        return element.rfind(value, 0) == 0;
    };
    const std::vector<std::string> words{"gym", "heist_2", "heist"};
    // "heist_2" starts with "heist", so index 1 comes before the exact match at 2. With the
    // arguments swapped the answer would be 2.
    EXPECT_EQ(ArrayHelpers::IndexOf(words, std::string("heist"), startsWith), 1);
    EXPECT_EQ(ArrayHelpers::IndexOf(words, std::string("heist_2_b"), startsWith), -1);
}

TEST(ArrayHelpers, GrowKeepsTheFrontAndDefaultsTheRest) {
    const std::string source[] = {"a long enough string to live on the heap", "b"};
    std::string* array = ArrayHelpers::NewArray<std::string>(2, source, 2);
    ArrayHelpers::Grow(array, 2, 5);
    EXPECT_EQ(array[0], "a long enough string to live on the heap");
    EXPECT_EQ(array[1], "b");
    for (int i = 2; i < 5; ++i)
        EXPECT_TRUE(array[i].empty());
    // The count is the grown 5, not the 2 it was created with.
    ArrayHelpers::DeleteArray(array, 5);
}
