/*
 * Checks how a requested size becomes a table capacity, how doubling for growth picks the next
 * one, and that requests above the last entry, 4194303, log an error and throw.
 */
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

#include "Core/Utils/HashHelpers.h"
#include "Support/LogCapture.h"

using namespace Orvane::Core;

TEST(HashHelpers, GetCapacityRoundsUpToTheTable) {
    struct Case {
        int32_t min, expected;
    };
    for (const Case c :
         {Case{INT_MIN, 3}, Case{-5, 3}, Case{0, 3}, Case{3, 3}, Case{4, 15}, Case{10, 15}, Case{15, 15},
          Case{16, 63}, Case{1024, 4095}, Case{1048576, 4194303}, Case{4194303, 4194303}}) {
        EXPECT_EQ(HashHelpers::GetCapacity(c.min), c.expected) << c.min;
    }
}

TEST(HashHelpers, EveryEntryIsFourTimesThePreviousPlusThree) {
    // Starting from 3, this rule gives 15, 63 and so on: one less than a power of four, so an
    // entry plus one is a power of two.
    for (size_t i = 1; i < HashHelpers::capacitySizes.size(); ++i)
        EXPECT_EQ(HashHelpers::capacitySizes[i], HashHelpers::capacitySizes[i - 1] * 4 + 3);
}

TEST(HashHelpers, AboveTheLastEntryLogsAndThrows) {
    for (int32_t min : {4194304, INT_MAX}) {
        // A fresh capture per pass proves that one failure logs exactly one message.
        Orvane::Tests::LogCapture log;
        try {
            HashHelpers::GetCapacity(min);
            FAIL() << "no exception for " << min;
        } catch (const std::length_error& e) {
            EXPECT_STREQ(e.what(), "Capacity is too big");
        }
        EXPECT_EQ(log.Texts(Orvane::Engine::LogLevel::Error),
                  std::vector<std::string>{"Capacity is too big"});
    }
}

TEST(HashHelpers, ExpandCapacityAsksForTwiceTheSize) {
    EXPECT_EQ(HashHelpers::ExpandCapacity(0), 3);
    EXPECT_EQ(HashHelpers::ExpandCapacity(4), 15);
    EXPECT_EQ(HashHelpers::ExpandCapacity(16), 63);
    // Twice 2097151 is 4194302 and still fits the last entry, while one more gives 4194304 and
    // must throw. Twice INT_MAX in 32 bits would wrap to -2, which would quietly give 3.
    EXPECT_EQ(HashHelpers::ExpandCapacity(2097151), 4194303);
    Orvane::Tests::LogCapture log;
    EXPECT_THROW(HashHelpers::ExpandCapacity(2097152), std::length_error);
    EXPECT_THROW(HashHelpers::ExpandCapacity(INT_MAX), std::length_error);  // no 32-bit wrap to a small size
}
