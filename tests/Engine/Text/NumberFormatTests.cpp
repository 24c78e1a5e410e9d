/*
 * Checks the text TextBuilder writes for numbers in three styles: significant digits, fixed
 * decimals and custom patterns. Small helpers build each text in a fresh builder, so no case sees
 * another's characters. The tables separate two rounding rules: the general and fixed styles round
 * the exact binary value, while patterns round the value's short decimal form. The layout tests
 * then cover when an exponent appears, which zeros stay and how special values read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "Engine/Text/TextBuilder.h"

using Orvane::Engine::TextBuilder;

namespace {

// The builder is a temporary that dies at the end of the statement, so its view is copied into a
// string first.
std::string General(double value, int digits) {
    return std::string(TextBuilder().AppendGeneral(value, digits).View());
}
// Keeps the argument a float: widened to double, 0.1f would show the longer digits of
// 0.10000000149011612 in the shortest form.
std::string General(float value, int digits) {
    return std::string(TextBuilder().AppendGeneral(value, digits).View());
}
std::string Fixed(double value, int decimals) {
    return std::string(TextBuilder().AppendFixed(value, decimals).View());
}
std::string Custom(double value, const char* pattern) {
    return std::string(TextBuilder().AppendCustom(value, pattern).View());
}
std::string Custom(float value, const char* pattern) {
    return std::string(TextBuilder().AppendCustom(value, pattern).View());
}

}  // namespace

// Exact binary halves go away from zero; values a hair off a half go to the nearer side.
TEST(NumberFormat, HalvesRoundAwayFromZero) {
    struct Case {
        double value;
        char format;  // 'G' general, 'F' fixed
        int precision;
        const char* expected;
    };
    // 2.675 is stored just below the half and gives 2.67, while 0.125 is stored exactly and gives
    // 0.13. With 'G' the precision counts significant digits, so 25 at one digit becomes 3E+01,
    // and 9.9951 at three carries to 10.0 and drops the zero.
    const Case cases[] = {
        {2.5, 'F', 0, "3"},        {0.5, 'F', 0, "1"},         {1.5, 'F', 0, "2"},
        {-2.5, 'F', 0, "-3"},      {12.5, 'F', 0, "13"},       {0.125, 'F', 2, "0.13"},
        {0.375, 'F', 2, "0.38"},   {2.675, 'F', 2, "2.67"},    {1.0625, 'F', 3, "1.063"},
        {0.125, 'G', 2, "0.13"},   {0.5, 'G', 1, "0.5"},       {0.25, 'G', 1, "0.3"},
        {0.35, 'G', 1, "0.3"},     {25, 'G', 1, "3E+01"},      {15, 'G', 1, "2E+01"},
        {125, 'G', 2, "1.3E+02"},  {1250, 'G', 3, "1.25E+03"}, {2.5, 'G', 1, "3"},
        {0.145, 'G', 2, "0.14"},   {4.5, 'G', 1, "5"},         {1e23, 'G', 1, "1E+23"},
        {-0.125, 'G', 2, "-0.13"}, {999.5, 'F', 0, "1000"},    {9.995, 'G', 3, "9.99"},
        {9.9951, 'G', 3, "10"},    {0.96, 'G', 1, "1"},
    };
    for (const Case& c : cases) {
        const std::string text =
            c.format == 'G' ? General(c.value, c.precision) : Fixed(c.value, c.precision);
        EXPECT_EQ(text, c.expected) << c.format << c.precision << " of " << c.value;
    }
}

TEST(NumberFormat, CustomPatternsRoundTheirDecimalHalvesAwayFromZero) {
    struct Case {
        double value;
        const char* pattern;
        const char* expected;
    };
    // A 0 forces a digit and a # drops an insignificant zero, so 0.4 gives "0" or an empty text.
    // 1.005 is stored just below the half yet gives 1.01, and -0.4 rounds to zero without its
    // sign.
    const Case cases[] = {
        {2.5, "0", "3"},
        {3.5, "0", "4"},
        {-2.5, "0", "-3"},
        {0.4, "0", "0"},
        {-0.4, "0", "0"},
        {0.4, "#", ""},
        {1.234, "##0.##", "1.23"},
        {1.999, "##0.##", "2"},
        {1.5, "##0.##", "1.5"},
        {12.345, "##0.#", "12.3"},
        {12.25, "##0.#", "12.3"},
        {999.5, "##0", "1000"},
        {1.005, "##0.##", "1.01"},
        {2.675, "##0.##", "2.68"},
        {0.005, "##0.##", "0.01"},
        {0.004, "##0.##", "0"},
        {5, "0.00", "5.00"},
        {0.5, "00.0", "00.5"},
        {123456789, "0", "123456789"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Custom(c.value, c.pattern), c.expected) << c.pattern << " of " << c.value;
    // A float quotient such as 1005 / 1000 is binary 1.00499999... but a decimal half.
    EXPECT_EQ(Custom(1005.0f / 1000.0f, "##0.##"), "1.01");
    EXPECT_EQ(Custom(1015.0 / 1000.0, "##0.##"), "1.02");
    EXPECT_THROW(Custom(1.0, "#,##0"), std::invalid_argument);
    EXPECT_THROW(Custom(1.0, "0.0.0"), std::invalid_argument);
}

TEST(NumberFormat, GeneralLayout) {
    EXPECT_EQ(General(1234567.0, 7), "1234567");
    // Eight integer digits exceed the seven asked for, which switches to the exponent form. Small
    // values switch between 0.0001 and 0.00001.
    EXPECT_EQ(General(12345678.0, 7), "1.234568E+07");
    EXPECT_EQ(General(0.0001, 2), "0.0001");
    EXPECT_EQ(General(0.00001, 2), "1E-05");
    EXPECT_EQ(General(1.5e-300, 2), "1.5E-300");
    EXPECT_EQ(General(100.0, 15), "100");
    EXPECT_EQ(General(1.2340f, 7), "1.234");
    EXPECT_EQ(General(0.0, 3), "0");
    EXPECT_EQ(General(-0.0, 3), "0");
    // Shortest round trip: a double's and a float's own digits.
    EXPECT_EQ(General(0.1 + 0.2, 0), "0.30000000000000004");
    EXPECT_EQ(General(0.1f, 0), "0.1");
    EXPECT_EQ(General(1e15, 0), "1E+15");
    EXPECT_EQ(General(123456789012345.0, 0), "123456789012345");
    EXPECT_EQ(General(1e7f, 0), "1E+07");
    EXPECT_EQ(General(3.0, 0), "3");
    EXPECT_EQ(General(std::numeric_limits<double>::quiet_NaN(), 2), "NaN");
    EXPECT_EQ(General(-std::numeric_limits<double>::infinity(), 2), "-Infinity");
    EXPECT_EQ(Fixed(std::numeric_limits<double>::infinity(), 2), "Infinity");
    EXPECT_THROW(General(1.0, 100), std::invalid_argument);
}

TEST(NumberFormat, FixedLayout) {
    EXPECT_EQ(Fixed(0.0, 2), "0.00");
    EXPECT_EQ(Fixed(-0.001, 2), "0.00");
    EXPECT_EQ(Fixed(3.14159, 3), "3.142");
    EXPECT_EQ(Fixed(0.05, 1), "0.1");  // binary 0.05000000000000000277
    EXPECT_EQ(Fixed(1e20, 0), "100000000000000000000");
    EXPECT_EQ(Fixed(99.999, 2), "100.00");
    // 1e300 has 301 integer digits; the point and one decimal make 303.
    EXPECT_EQ(Fixed(1e300, 1).size(), 303u);
}
