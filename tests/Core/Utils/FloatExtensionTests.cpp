/*
 * Checks number text, rounding to neat figures, and conversion of dates and spans, mostly by
 * looping over tables of inputs and expected results. Text comes in two forms: Format with just a
 * number cuts surplus digits, while Format with a flag writes into a pooled builder, rounds, and
 * returns a holder read through View. The flag decides whether the holder keeps the builder or
 * hands it straight back to the pool. The time strings share one buffer per thread, so a returned
 * view lasts until the next call. The last test repeats these forms and counts allocations.
 */
#include "Core/Utils/FloatExtension.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "Support/AllocationCounter.h"
#include "Support/LogCapture.h"

using Orvane::Core::FloatExtension;
using Orvane::Engine::DateTime;
using Orvane::Engine::LogLevel;

namespace {

// The text is copied into a std::string while the temporary holder is still alive, because a view
// into its builder must not outlive it. The float and double overloads keep the argument's type,
// so both Format versions get tested.
std::string Rounded(float val) {
    return std::string(FloatExtension::Format(val, true).View());
}
std::string Rounded(double val) {
    return std::string(FloatExtension::Format(val, true).View());
}

}  // namespace

TEST(FloatExtensionFormat, TextFormCutsDigits) {
    struct Case {
        float val;
        const char* expected;
    };
    // Above 1000 the value is divided down and its text cut to three digits: 1999 is 1.999K and
    // reads 1.99K, not 2K. Cutting leaves the zeros of 1.005 in place, so 1005 reads 1.00K while
    // an exact 1000 reads 1K. Below 1 the value is rounded instead, which is why 0.999 reads 1.
    const Case cases[] = {
        {0, "0"},          {0.5f, "0.5"},     {0.123f, "0.12"}, {0.999f, "1"},      {1, "1"},
        {10, "10"},        {100.5f, "100"},   {999, "999"},     {999.9f, "999"},    {1000, "1K"},
        {1234, "1.23K"},   {1999, "1.99K"},   {12345, "12.3K"}, {123456, "123K"},   {1000000, "1M"},
        {1500000, "1.5M"}, {-1234, "-1.23K"}, {-0.5f, "-0.5"},  {3.4e38f, "340hh"}, {1005, "1.00K"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FloatExtension::Format(c.val), c.expected) << c.val;

    // Unsuffixed literals take the double form, which reaches the two-letter suffixes, a thousand
    // apart from aa at 1e15 to qq at 1e63. 1e23 has no exact double and is stored slightly below,
    // yet it has to read 100cc and not 99.9cc.
    EXPECT_EQ(FloatExtension::Format(1e15), "1aa");
    EXPECT_EQ(FloatExtension::Format(1.5e63), "1.5qq");
    EXPECT_EQ(FloatExtension::Format(1234567.0), "1.23M");
    EXPECT_EQ(FloatExtension::Format(1e23), "100cc");
    EXPECT_EQ(FloatExtension::Format(1234), "1.23K");  // integers take the float form
}

TEST(FloatExtensionFormat, BuilderFormRounds) {
    struct Case {
        float val;
        const char* expected;
    };
    // Here 1999 is 1.999K and rounds to 2K, and 1005 rounds up to 1.01K. Values from 1 to below
    // 1000 lose their fraction, with halves going away from zero: 2.5 gives 3.
    const Case cases[] = {
        {0, "0"},     {2.5f, "3"},     {-2, "-2"},       {0.123f, "0.12"}, {999.4f, "999"},   {1234, "1.23K"},
        {1999, "2K"}, {1005, "1.01K"}, {12345, "12.3K"}, {123456, "123K"}, {1500000, "1.5M"}, {-1999, "-2K"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Rounded(c.val), c.expected) << c.val;
    EXPECT_EQ(Rounded(1.5e63), "1.5qq");
    EXPECT_EQ(Rounded(12.25e15), "12.3aa");
}

// Rounding up to 1000 of a suffix shows 1 of the next suffix, in every compact form.
TEST(FloatExtensionFormat, RoundingToAThousandCarriesIntoTheNextSuffix) {
    // 999999 is 999.999K, which three digits round to 1000K, so it has to appear as 1M. Float and
    // double are both tried, since they are separate overloads.
    EXPECT_EQ(Rounded(999999.0f), "1M");
    EXPECT_EQ(Rounded(999999.0), "1M");
    EXPECT_EQ(Rounded(999.5f), "1K");
    EXPECT_EQ(Rounded(999.7e12), "1aa");
    EXPECT_EQ(FloatExtension::NiceNumber(999999), "1M");
    EXPECT_EQ(FloatExtension::NiceNumber(999.7f), "1K");
    // The quotient 999.99999999999994 prints as "1000" in fifteen digits: cut to three it would read "100".
    EXPECT_EQ(FloatExtension::Format(999.99999999999994e12), "1aa");
    // Past the last suffix the carry has nowhere to go: exponent form, as past the table.
    EXPECT_EQ(Rounded(999.9e63), "1E+66");
}

TEST(FloatExtensionFormat, NumbersPastTheSuffixTableAreLoggedAndShownInExponentForm) {
    Orvane::Tests::LogCapture log;
    EXPECT_EQ(FloatExtension::Format(1e66), "1E+66");
    EXPECT_EQ(Rounded(-2.5e70), "-2.5E+70");
    EXPECT_EQ(FloatExtension::Format(std::numeric_limits<double>::infinity()), "Infinity");
    // 9.99e65 is 999 times 1e63, still inside the last suffix, so it must add no entry to the log
    // compared below.
    EXPECT_EQ(FloatExtension::Format(9.99e65), "999qq");
    // The logged text has no minus sign although -2.5e70 was passed in. NaN is formatted after
    // this comparison, so the list makes no statement about it.
    EXPECT_EQ(log.Texts(LogLevel::Error), (std::vector<std::string>{"1E+66", "2.5E+70", "Infinity"}));
    EXPECT_EQ(FloatExtension::Format(std::numeric_limits<double>::quiet_NaN()), "NaN");
}

TEST(FloatExtensionFormat, NiceNumber) {
    struct Case {
        float val;
        const char* expected;
    };
    // Below 1 one decimal is kept, so 0.25 gives 0.3 and 0.96 gives 1. 0.04 would vanish at one
    // decimal and keeps two. Halves go up here too: 12.5 gives 13 and 1.235K gives 1.24K.
    const Case cases[] = {
        {0, "0"},     {0.04f, "0.04"}, {0.96f, "1"},    {0.25f, "0.3"},   {12.5f, "13"},     {12.6f, "13"},
        {999, "999"}, {1234, "1.23K"}, {1235, "1.24K"}, {45678, "45.7K"}, {-1234, "-1.23K"}, {-0.5f, "-0.5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FloatExtension::NiceNumber(c.val), c.expected) << c.val;
}

TEST(FloatExtensionFormat, WithoutNestedBufferTheBuilderIsAlreadyBackInThePool) {
    auto kept = FloatExtension::Format(1234.0f, true);
    EXPECT_TRUE(kept.Owns());
    // With false the holder no longer owns its builder, but the text stays readable until somebody
    // rents that builder again. It must therefore be read before the Wrap call below, which writes
    // over it.
    auto handed = FloatExtension::Format(2.5f, false);
    EXPECT_FALSE(handed.Owns());
    EXPECT_EQ(handed.View(), "3");
    // The handed-back builder is the next one rented; the kept one stays the caller's.
    auto wrapped = FloatExtension::Wrap("Gold");
    EXPECT_EQ(wrapped.Get(), handed.Get());
    EXPECT_EQ(wrapped.View(), "Gold");
    EXPECT_EQ(kept.View(), "1.23K");
}

TEST(FloatExtensionCircleNumber, RoundFigures) {
    struct Case {
        double val, easy, normal, strong;
    };
    // The step grows with the size of the number and differs by strength: 1234 goes to 1250 in the
    // easy form and to 1200 in the others. Ties go to the even multiple: 125 is 12.5 tens and
    // gives 120, 135 is 13.5 tens and gives 140, and 0.5 gives 0.
    const Case cases[] = {
        {1234, 1250, 1200, 1200},
        {3456, 3500, 3500, 3500},
        {7890, 7800, 8000, 8000},
        {125, 125, 120, 120},
        {135, 135, 140, 140},
        {150, 150, 150, 160},
        {2600, 2600, 2600, 2500},
        {0.7, 1, 1, 1},
        {0.4, 0, 0, 0},
        {0.5, 0, 0, 0},
        {1.5, 1.5, 1.5, 1.6},
        {1000, 1000, 1000, 1000},
        {5, 5, 5, 5},
        {55, 56, 55, 60},
        {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(FloatExtension::CircleNumberEasy(c.val), c.easy) << c.val;
        EXPECT_DOUBLE_EQ(FloatExtension::CircleNumber(c.val), c.normal) << c.val;
        EXPECT_DOUBLE_EQ(FloatExtension::CircleNumberStrong(c.val), c.strong) << c.val;
        // The float overloads are checked against the same table narrowed to float, so both
        // precisions must agree on the chosen figure, ties included.
        const float f = static_cast<float>(c.val);
        EXPECT_FLOAT_EQ(FloatExtension::CircleNumberEasy(f), static_cast<float>(c.easy)) << c.val;
        EXPECT_FLOAT_EQ(FloatExtension::CircleNumber(f), static_cast<float>(c.normal)) << c.val;
        EXPECT_FLOAT_EQ(FloatExtension::CircleNumberStrong(f), static_cast<float>(c.strong)) << c.val;
        // Negative values mirror the positive ones.
        EXPECT_DOUBLE_EQ(FloatExtension::CircleNumber(-c.val), -c.normal) << c.val;
        EXPECT_FLOAT_EQ(FloatExtension::CircleNumberStrong(-f), -static_cast<float>(c.strong)) << c.val;
    }
    // NaN compares unequal even to itself, so it cannot be a row of the table.
    EXPECT_TRUE(std::isnan(FloatExtension::CircleNumber(std::nan(""))));
}

TEST(FloatExtensionCircleNumber, MakeItCute) {
    // The float form cuts toward zero to a multiple of ten, so -127 gives -120 and 9 gives 0.
    EXPECT_FLOAT_EQ(FloatExtension::MakeItCute(127.5f), 120.0f);
    EXPECT_FLOAT_EQ(FloatExtension::MakeItCute(-127.0f), -120.0f);
    EXPECT_FLOAT_EQ(FloatExtension::MakeItCute(9.0f), 0.0f);
    EXPECT_FLOAT_EQ(FloatExtension::MakeItCute(0.0f), 0.0f);

    struct Case {
        double val, expected;
    };
    // The double form follows other rules than the float one: 9 gives 5 here but 0 there. Small
    // values are roughly halved, 12 to 999 go to the nearest ten (17.5 gives 20), and 1000, 1234.5
    // and -5000 come back unchanged.
    const Case cases[] = {{0, 0},     {1, 0.5},   {5, 3},       {9, 5},       {12, 10},
                          {12.5, 10}, {17.5, 20}, {999, 1000},  {1000, 1000}, {1234.5, 1234.5},
                          {-1, -0.5}, {-5, -3},   {-100, -100}, {-17.5, -20}, {-5000, -5000}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(FloatExtension::MakeItCute(c.val), c.expected) << c.val;
}

TEST(FloatExtensionTime, TotalSecondsAndMilliseconds) {
    EXPECT_EQ(FloatExtension::TotalSeconds(DateTime::FromCivil(1970, 1, 1)), 0);
    EXPECT_EQ(FloatExtension::TotalSeconds(DateTime::FromCivil(1970, 1, 1, 0, 0, 1)), 1);
    // Fractions are cut toward zero, also before 1970: half a second before the epoch is 0 and one
    // and a half seconds before is -1. Rounding down would give -1 and -2.
    EXPECT_EQ(FloatExtension::TotalSeconds(DateTime::FromCivil(1969, 12, 31, 23, 59, 59, 500)), 0);
    EXPECT_EQ(FloatExtension::TotalSeconds(DateTime::FromCivil(1969, 12, 31, 23, 59, 58, 500)), -1);
    EXPECT_EQ(FloatExtension::TotalSeconds(DateTime::FromCivil(2026, 1, 1)), 1767225600);
    // The optional arguments are seconds first, then days, and both may be negative.
    EXPECT_EQ(FloatExtension::TotalSeconds(DateTime::FromCivil(2026, 1, 1), 30, 2),
              1767225600 + 30 + 2 * 86400);
    EXPECT_EQ(FloatExtension::TotalSeconds(DateTime::FromCivil(2026, 1, 1), -30, -1),
              1767225600 - 30 - 86400);

    // The 9999 extra ticks fall one short of a full millisecond and must be dropped, leaving 1250
    // ms after midnight. The same amount before the epoch gives 0, so this cut goes toward zero as
    // well.
    const DateTime t = DateTime{DateTime::FromCivil(2026, 1, 1, 0, 0, 1, 250).ticks + 9999};
    EXPECT_DOUBLE_EQ(FloatExtension::TotalMilliseconds(t), 1767225601250.0);
    EXPECT_DOUBLE_EQ(FloatExtension::TotalMilliseconds(t, true, true), 1767225601250.0);
    EXPECT_DOUBLE_EQ(FloatExtension::TotalMilliseconds(DateTime{DateTime::UnixEpochTicks - 9999}), 0.0);
}

TEST(FloatExtensionTime, TimeStrings) {
    struct Case {
        int64_t seconds;
        const char* duration;
        const char* clock;
    };
    // The duration shows at most two units. Zero minutes are left out after hours, but zero hours
    // stay after days and zero seconds after minutes. The clock drops whole days and shows hours
    // just when some remain: 86700 is one day and 300 seconds, so it reads 05:00.
    const Case cases[] = {
        {0, "0 s", "00:00"},
        {59, "59 s", "00:59"},
        {60, "1 m 0 s", "01:00"},
        {125, "2 m 5 s", "02:05"},
        {300, "5 m 0 s", "05:00"},
        {3600, "1 h", "01:00:00"},
        {3660, "1 h 1 m", "01:01:00"},
        {3725, "1 h 2 m", "01:02:05"},
        {86399, "23 h 59 m", "23:59:59"},
        {86400, "1 d 0 h", "00:00"},
        {86700, "1 d 0 h", "05:00"},
        {90061, "1 d 1 h", "01:01:01"},
        {36000 * 2, "20 h", "20:00:00"},
        {86400 * 12 + 7200, "12 d 2 h", "02:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FloatExtension::TimeString(c.seconds), c.duration) << c.seconds;
        EXPECT_EQ(FloatExtension::TimeStringS(c.seconds), c.clock) << c.seconds;
    }
    // Fractional seconds round up, so a countdown with 2.1 left reads 3 s, and -0.5 gives 0 s
    // rather than a negative time.
    EXPECT_EQ(FloatExtension::TimeString(2.1), "3 s");
    EXPECT_EQ(FloatExtension::TimeString(2.0), "2 s");
    EXPECT_EQ(FloatExtension::TimeString(0.0), "0 s");
    EXPECT_EQ(FloatExtension::TimeString(-0.5), "0 s");
    EXPECT_EQ(FloatExtension::TimeString(125), "2 m 5 s");  // an int takes the whole-seconds form
}

TEST(FloatExtensionTime, TimeStringsShareOneBufferPerThread) {
    // The second call overwrites what the first view points at, so the first text is not read
    // again. A caller that needs both strings must copy one.
    const std::string_view first = FloatExtension::TimeString(int64_t{59});
    const std::string_view second = FloatExtension::TimeStringS(125);
    EXPECT_EQ(first.data(), second.data());
    EXPECT_EQ(second, "02:05");
}

// Labels are rebuilt every frame: once the pool and the buffers have grown, nothing allocates.
TEST(FloatExtensionFormat, BuilderFormsAndTimeStringsAllocateNothingWhenWarm) {
    auto frame = [] {
        size_t total = 0;
        for (float val : {0.5f, 2.5f, 1999.0f, 999999.0f, -123456.0f, 3.4e38f}) {
            // The kept builder stays rented while the next line asks for another, so the pool has
            // to hold two at once. Even 3.4e38 times 1e20 stays below 1e66, which keeps the
            // logging path for oversized numbers out of the count.
            auto text = FloatExtension::Format(val, true);
            total += text.View().size();
            total += FloatExtension::Format(static_cast<double>(val) * 1e20, false).View().size();
        }
        total += FloatExtension::Format(1234.0f).size();  // short enough for the string's own buffer
        total += FloatExtension::TimeString(int64_t{90061}).size();
        total += FloatExtension::TimeString(2.1).size();
        total += FloatExtension::TimeStringS(3725).size();
        auto wrapped = FloatExtension::Wrap("Gold");
        return total + wrapped.View().size();
    };
    // This first call does the growing, and counting starts after it. Comparing the later totals
    // with this one also shows that reused builders yield text of the same length.
    const size_t warm = frame();
    Orvane::Tests::AllocationScope scope;
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(frame(), warm);
    EXPECT_EQ(scope.Count(), 0);
}
