#include "StatefulUI/LocalizationUtils.h"

#include <gtest/gtest.h>

#include <memory>

namespace Orvane::StatefulUI {
namespace {

// Tests run without any registered provider, as a game that registered none.
TEST(LocalizationUtils, WithTheEmptyProviderEveryKeyGivesItsDefault) {
    LocalizationUtils::UseProvider(std::make_unique<EmptyLocalizationProvider>());
    EXPECT_EQ(LocalizationUtils::GetPhrase("SHOP_TITLE"), "---");
    EXPECT_EQ(LocalizationUtils::GetPhrase("SHOP_TITLE", "Shop"), "Shop");
}

class Upper final : public ILocalizationProvider {
public:
    std::string GetPhrase(std::string_view key, std::string_view) override {
        // Appended rather than `"<" + std::string(key)`: GCC 12's optimiser takes the insert at the
        // front of that sum for an overlapping copy (-Wrestrict).
        std::string phrase = "<";
        phrase.append(key).append(">");
        return phrase;
    }
};

TEST(LocalizationUtils, AProviderGivenToTheGameAnswersFromThenOn) {
    LocalizationUtils::UseProvider(std::make_unique<Upper>());
    EXPECT_EQ(LocalizationUtils::GetPhrase("SHOP_TITLE"), "<SHOP_TITLE>");
}

}  // namespace
}  // namespace Orvane::StatefulUI
