/*
 * Pins the table of district timings and the lookup built on it.
 */
#include "Core/Repositories/Balance.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Orvane::Core::Balance;

TEST(Balance, DistrictTimingsAreTheProgressionPoints) {
    constexpr int32_t expected[] = {30,   80,   150,  300,  500,  750,  1050, 1400, 1800, 2250,
                                    2750, 3300, 3900, 4500, 5100, 5700, 6300, 6900, 7500, 8100};
    // A wrong length ends the test here, before the loop could read past the end of the shorter
    // table.
    ASSERT_EQ(Balance::DistrictTimings.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(Balance::DistrictTimings[i], expected[i]) << "entry " << i;
}

// The lookup is shifted by one against the table: district 1 reads entry 0, which is 30, and
// district 20 reads entry 19, which is 8100. District 0 has no entry and gives 5, while -1 and 21
// are out of range and throw.
TEST(Balance, DistrictToOptimumTimeIsFiveForDistrictZeroThenTheTimingOfTheDistrict) {
    EXPECT_EQ(Balance::DistrictToOptimumTime(0), 5.0f);
    EXPECT_EQ(Balance::DistrictToOptimumTime(1), 30.0f);
    EXPECT_EQ(Balance::DistrictToOptimumTime(2), 80.0f);
    EXPECT_EQ(Balance::DistrictToOptimumTime(20), 8100.0f);
    EXPECT_THROW(Balance::DistrictToOptimumTime(-1), std::out_of_range);
    EXPECT_THROW(Balance::DistrictToOptimumTime(21), std::out_of_range);
}

}  // namespace
