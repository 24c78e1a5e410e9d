/*
 * Checks ParseRemoteConfig, which turns raw JSON bytes into a map of text values plus a list of
 * the keys it passed over. Unsuitable values inside an object are tolerated, while unreadable
 * input or another top-level type raises RemoteConfigError.
 */
#include "Engine/Services/RemoteConfigValues.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>

namespace Orvane::Engine {
namespace {

// The span borrows the characters, so the text must outlive its use; the literals here do.
std::span<const uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

TEST(RemoteConfigValuesTest, TakesTextValuesAndNamesTheOthers) {
    const RemoteConfigValues read =
        ParseRemoteConfig(Bytes(R"({"WithMansion":"+AB","Count":3,"Off":null,"":"empty","List":["A"]})"));
    const std::map<std::string, std::string, std::less<>> expected = {{"WithMansion", "+AB"}, {"", "empty"}};
    EXPECT_EQ(read.values, expected);
    // The ignored keys come out sorted: the input has Count, Off, List. An empty key is legal and
    // keeps its value.
    EXPECT_EQ(read.ignoredKeys, (std::vector<std::string>{"Count", "List", "Off"}));
}

TEST(RemoteConfigValuesTest, RefusesWhatIsNoObjectOfValues) {
    // 1e999 overflows a double and makes the whole text unreadable, although a number that fits
    // would merely be ignored.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "cannot be read: "},
        {R"({"WithMansion":"A")", "cannot be read: "},
        {"\xff\xfe", "cannot be read: "},
        {R"({"k": 1e999})", "cannot be read: "},
        {R"(["A"])", "is not a JSON object of text values"},
        {R"("A")", "is not a JSON object of text values"},
    };
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        try {
            ParseRemoteConfig(Bytes(text));
            ADD_FAILURE() << "read";
        } catch (const RemoteConfigError& error) {
            EXPECT_THAT(error.what(), testing::StartsWith(std::string(message)));
            // Outside bytes never reach a log line raw.
            for (const char c : std::string_view(error.what()))
                EXPECT_TRUE(c >= 0x20 && c < 0x7f)
                    << "byte " << static_cast<int>(static_cast<unsigned char>(c));
        }
    }
}

}  // namespace
}  // namespace Orvane::Engine
