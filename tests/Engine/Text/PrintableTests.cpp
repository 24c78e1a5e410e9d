/*
 * Checks that Printable keeps printable ASCII and writes other bytes as \x and two lowercase hex
 * digits.
 */
#include "Engine/Text/Printable.h"

#include <gtest/gtest.h>

namespace Orvane::Engine {
namespace {

TEST(PrintableTest, EscapesEveryByteOutsidePrintableAscii) {
    // The explicit length 3 keeps the zero byte, where a plain literal would end.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"plain text {}[]", "plain text {}[]"}, {std::string_view("a\0b", 3), "a\\x00b"},
        {"line\nforged", "line\\x0aforged"},    {"\x7f\x1b[31m", "\\x7f\\x1b[31m"},
        {"\xc3\xa9\xff", "\\xc3\\xa9\\xff"},
    };
    for (const auto& [raw, shown] : cases)
        EXPECT_EQ(Printable(raw), shown);
}

}  // namespace
}  // namespace Orvane::Engine
