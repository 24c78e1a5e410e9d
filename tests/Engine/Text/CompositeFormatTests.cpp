/*
 * Tests FormatText and AppendFormat, which fill numbered placeholders such as "{0:F2}" in a text.
 * The first test is a table of number formats and escapes, the second lists malformed formats, and
 * the third counts allocations. AppendFormat writes into a caller's TextBuilder, which must keep
 * its earlier content when a format is rejected and needs no new memory once it is large enough.
 */
#include "Engine/Text/CompositeFormat.h"

#include <gtest/gtest.h>

#include <string>

#include "Support/AllocationCounter.h"

using namespace Orvane::Engine;

TEST(CompositeFormat, WritesArgumentsByIndexWithTheirFormatsAndEscapedBraces) {
    EXPECT_EQ(FormatText("{0} set integer '{1}' to {2}", "Badge", "Count", 3),
              "Badge set integer 'Count' to 3");
    // Doubled braces come out as single ones, here around real placeholders. F0 has no effect on
    // the text argument.
    EXPECT_EQ(FormatText(R"({{"{0:F0}":"{1:F0}"}})", "Systems Count", 12), R"({"Systems Count":"12"})");
    EXPECT_EQ(FormatText("{1}-{0}-{1}", 4, 9), "9-4-9");
    EXPECT_EQ(FormatText("{0:##0.##}{1}", 1.23456, "K"), "1.23K");
    // Ties round away from zero: 12.25 becomes 12.3 and, below, 2.5 becomes 3 rather than the even
    // 2.
    EXPECT_EQ(FormatText("{0:##0.#}", 12.25), "12.3");
    EXPECT_EQ(FormatText("{0:0}", 2.5), "3");
    EXPECT_EQ(FormatText("{0:G2}", 0.125), "0.13");
    // G3 keeps three significant digits; 1234 needs four before the point, so it switches to an
    // exponent.
    EXPECT_EQ(FormatText("{0:G3}", 1234.0f), "1.23E+03");
    EXPECT_EQ(FormatText("{0:F3}", 2.0005), "2.001");
    EXPECT_EQ(FormatText("{0:F}", 1.5f), "1.50");
    EXPECT_EQ(FormatText("{0:F2}", 7), "7.00");
    // A float is written with its own shortest digits; widened to double it would show as
    // 0.10000000149.
    EXPECT_EQ(FormatText("{0}", 0.1f), "0.1");
    // This magnitude is 2^53 + 1, which a double can't hold, so integers must not be converted on
    // the way.
    EXPECT_EQ(FormatText("{0}", -9007199254740993LL), "-9007199254740993");
    EXPECT_EQ(FormatText("{0} set intaractible {1}", "Close", false), "Close set intaractible False");
    EXPECT_EQ(FormatText("{0:F2}", "text ignores formats"), "text ignores formats");
    EXPECT_EQ(FormatText("}}{{ and no placeholders"), "}{ and no placeholders");
    EXPECT_EQ(FormatText(""), "");
}

TEST(CompositeFormat, BadFormatsThrowClearErrorsAndLeaveTheBuilderAsItWas) {
    struct Case {
        const char* format;
        const char* expected;
    };
    // Each case is run with the single argument 5, so index 1 is already out of range. In "{0} of
    // {" a valid placeholder comes before the error, which catches output that was written and not
    // taken back.
    const Case cases[] = {
        {"Level {1}", "argument 1 is out of range: 1 argument(s) given"},
        {"{0} of {", "'{' without its closing '}'"},
        {"{0 of {1}", "'{' without its closing '}'"},
        {"100%}", "'}' without an opening '{'"},
        {"{}", "\"{}\" is not an argument index"},
        {"{x}", "\"{x}\" is not an argument index"},
        {"{-1}", "\"{-1}\" is not an argument index"},
        {"{0,5}", "\"{0,5}\" is not an argument index"},
        {"{0:X4}", "the number format \"X4\" is not supported"},
        {"{0:0.0.0}", "the number format \"0.0.0\" is not supported"},
        {"{0:F100}", "the number format \"F100\" is not supported"},
    };
    for (const Case& c : cases) {
        TextBuilder out;
        out.Append("kept");
        try {
            AppendFormat(out, c.format, 5);
            ADD_FAILURE() << c.format << " was accepted";
        } catch (const FormatError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(c.expected), std::string::npos) << message;
            // The error must quote the whole format as well, so that the faulty text can be found
            // from the message.
            EXPECT_NE(message.find(c.format), std::string::npos) << message;
        }
        EXPECT_EQ(out.View(), "kept") << c.format;
    }
}

TEST(CompositeFormat, AWarmBuilderFormatsWithoutAllocating) {
    TextBuilder out(256);
    const std::string name = "ShopWindow";
    AppendFormat(out, "{0}: {1:##0.##}{2} in {3:F2} s ({4}) {{ok}}", name, 1234.5, "K", 0.25f, true);
    // Copied before Clear, because the view refers to the builder's own storage.
    const std::string first(out.View());
    out.Clear();
    // Counting starts only after a first run with the same text, so just the repeated formatting
    // is measured.
    Orvane::Tests::AllocationScope scope;
    AppendFormat(out, "{0}: {1:##0.##}{2} in {3:F2} s ({4}) {{ok}}", name, 1234.5, "K", 0.25f, true);
    EXPECT_EQ(scope.Count(), 0);
    EXPECT_EQ(out.View(), first);
    EXPECT_EQ(first, "ShopWindow: 1234.5K in 0.25 s (True) {ok}");
}
