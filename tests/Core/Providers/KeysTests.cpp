/*
 * Checks that a key holder built on Keys gives out its constants as a list of strings.
 */
#include "Core/Providers/Keys.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using Orvane::Core::Keys;

struct CurrencyKeys : Keys<CurrencyKeys> {
    static constexpr std::string_view Money = "Money";
    static constexpr std::string_view Gems = "Gems";
    static constexpr std::string_view HeistToken = "HeistToken";
    // The language cannot list the constants by itself, so the order of GetNames comes from this
    // table, and a constant left out of it would not appear.
    static constexpr std::string_view Table[] = {Money, Gems, HeistToken};
};

// Declares no table, which must still compile and give an empty list.
struct NoKeys : Keys<NoKeys> {};

TEST(Keys, GetNamesListsTheConstantsInDeclarationOrder) {
    EXPECT_EQ(CurrencyKeys::GetNames(), (std::vector<std::string>{"Money", "Gems", "HeistToken"}));
    EXPECT_TRUE(NoKeys::GetNames().empty());
}

TEST(Keys, EachCallHandsOutANewList) {
    std::vector<std::string> first = CurrencyKeys::GetNames();
    first.clear();
    EXPECT_EQ(CurrencyKeys::GetNames().size(), 3u);
}

}  // namespace
