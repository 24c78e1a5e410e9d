/*
 * Checks the conversion of integers to Roman numerals.
 */
#include "Core/Utils/StringUtils.h"

#include <gtest/gtest.h>

using Orvane::Core::StringUtils;

TEST(StringUtils, GetRoman) {
    struct Case {
        int32_t number;
        const char* expected;
    };
    // C is the largest symbol, so 400 gives four of them; zero and negative numbers give an empty
    // string.
    const Case cases[] = {{1, "I"},      {4, "IV"},    {9, "IX"},    {14, "XIV"},
                          {40, "XL"},    {49, "XLIX"}, {99, "XCIX"}, {100, "C"},
                          {400, "CCCC"}, {0, ""},      {-3, ""},     {1999, "CCCCCCCCCCCCCCCCCCCXCIX"}};
    for (const Case& c : cases)
        EXPECT_EQ(StringUtils::GetRoman(c.number), c.expected) << c.number;
}
