/*
 * Checks calendar conversion in DateTime, then replaces the global clocks with manual ones so that
 * elapsed time can be tested exactly and without waiting.
 */
#include <gtest/gtest.h>

#include "Engine/Clock.h"

using namespace Orvane::Engine;

TEST(DateTime, CivilFieldsRoundTrip) {
    struct Case {
        int y, mo, d, h, mi, s;
    };
    // The dates include a leap day in a century year, the last second before the Unix epoch, where
    // a count from 1970 is negative, and the first day of year 1.
    for (const Case c :
         {Case{1970, 1, 1, 0, 0, 0}, Case{2026, 12, 27, 16, 33, 17}, Case{2000, 2, 29, 23, 59, 59},
          Case{1969, 12, 31, 23, 59, 59}, Case{1, 1, 1, 0, 0, 0}}) {
        const DateTime t = DateTime::FromCivil(c.y, c.mo, c.d, c.h, c.mi, c.s);
        EXPECT_EQ(t.Year(), c.y);
        EXPECT_EQ(t.Month(), c.mo);
        EXPECT_EQ(t.Day(), c.d);
        EXPECT_EQ(t.Hour(), c.h);
        EXPECT_EQ(t.Minute(), c.mi);
        EXPECT_EQ(t.Second(), c.s);
    }
}

TEST(DateTime, TicksCountFromYearOne) {
    EXPECT_EQ(DateTime::FromCivil(1, 1, 1).ticks, 0);
    EXPECT_EQ(DateTime::FromCivil(1970, 1, 1).ticks, DateTime::UnixEpochTicks);
    EXPECT_EQ(DateTime::FromCivil(2026, 12, 27, 5).Date(), DateTime::FromCivil(2026, 12, 27));
}

TEST(Clock, ManualClocksReplaceTheSystemOnesAndStopwatchFollows) {
    ManualUtcClock utc(DateTime::FromCivil(2030, 5, 6));
    ManualMonotonicClock mono;
    // Clock is given pointers to locals, so both must be reset to null before the test returns.
    Clock::SetUtc(&utc);
    Clock::SetMonotonic(&mono);

    Stopwatch watch = Stopwatch::StartNew();
    mono.AdvanceSeconds(1.5);
    EXPECT_DOUBLE_EQ(watch.ElapsedSeconds(), 1.5);
    watch.Stop();
    // These 10 seconds pass while the watch is stopped and are not counted; restarting adds to the
    // total, 1.5 + 0.5 = 2.
    mono.AdvanceSeconds(10);
    EXPECT_DOUBLE_EQ(watch.ElapsedSeconds(), 1.5);
    watch.Start();
    mono.AdvanceSeconds(0.5);
    EXPECT_DOUBLE_EQ(watch.ElapsedSeconds(), 2.0);

    utc.AdvanceSeconds(60);
    EXPECT_EQ(Clock::UtcNow(), DateTime::FromCivil(2030, 5, 6, 0, 1));

    Clock::SetUtc(nullptr);
    Clock::SetMonotonic(nullptr);
    EXPECT_GT(Clock::UtcNow().Year(), 2020);
}
