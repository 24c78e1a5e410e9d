#include "Core/Utils/StringHash.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace Orvane::Core {
namespace {

TEST(StringHashTests, MatchesTheFnv1aReferenceValues) {
    struct Case {
        const char* text;
        uint32_t expected;
    };
    const Case cases[] = {
        {"", 0x811c9dc5u},
        {"a", 0xe40c292cu},
        {"foobar", 0xbf9cf968u},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringHash(c.text), static_cast<int32_t>(c.expected)) << c.text;
}

TEST(StringHashTests, HashesTheUtf8BytesAndWorksAtCompileTime) {
    static_assert(StringHash("player") == StringHash(std::string("player")));
    // Bytes above 0x7f hash as unsigned values, whatever the signedness of char.
    EXPECT_EQ(StringHash("\xc3\xa9"), StringHash(std::string("\u00e9")));
    EXPECT_NE(StringHash("\xc3\xa9"), StringHash("e"));
    // Half of all keys come out negative; keyed bins must take them like any other.
    EXPECT_LT(StringHash("a"), 0);
}

}  // namespace
}  // namespace Orvane::Core
