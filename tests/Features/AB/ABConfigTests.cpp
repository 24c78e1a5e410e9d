/*
 * Checks how the list of A/B tests is read from JSON, first on small inline texts through Parse
 * and then on the shipped asset as the provider publishes it. A malformed entry must stop the read
 * with an AssetError rather than yield a half-filled list.
 */
#include "Features/AB/ABConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Context/GameContext.h"
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/AssetJson.h"

namespace Orvane::Features::AB {
namespace {

ABConfig Parse(std::string_view text) {
    const Engine::AssetDocument document = Engine::AssetDocument::Parse(text, "AB/ABConfig.json");
    return ABConfig::Read(document.Root());
}

TEST(ABConfig, ReadsTheTestsInDesignerOrderWithADefaultOfA) {
    // Y leaves out defaultVariants and gets the single letter A, while X keeps both of its
    // letters.
    const ABConfig config =
        Parse(R"({"Key":"AB","abTestConfigs":[{"key":"X","defaultVariants":"AB"},{"key":"Y"}]})");
    ASSERT_EQ(config.abTestConfigs.size(), 2u);
    EXPECT_EQ(config.abTestConfigs[0].key, "X");
    EXPECT_EQ(config.abTestConfigs[0].defaultVariants, "AB");
    EXPECT_EQ(config.abTestConfigs[1].defaultVariants, "A");
}

TEST(ABConfig, RefusesATestWithoutLettersOrKey) {
    // An empty string is not treated like an absent field: absence falls back to A, emptiness is
    // refused.
    EXPECT_THROW(Parse(R"({"abTestConfigs":[{"key":"X","defaultVariants":""}]})"), Engine::AssetError);
    EXPECT_THROW(Parse(R"({"abTestConfigs":[{"defaultVariants":"A"}]})"), Engine::AssetError);
}

TEST(ABConfigProvider, PublishesTheGamesTestList) {
    Engine::AssetDatabase::InitShipped();
    Core::GameContext ctx;
    ABConfigProvider provider;
    Engine::Task<void> provided = provider.Provide(ctx);
    ASSERT_TRUE(provided.IsCompleted());
    // The context holds the address of the provider's own member, so the provider must outlive
    // whatever reads the config through ctx.
    ASSERT_EQ(ctx.Get<ABConfig>(), &provider.config);
    std::vector<std::string> keys;
    for (const ABTestConfig& test : provider.config.abTestConfigs)
        keys.push_back(test.key);
    EXPECT_EQ(keys,
              (std::vector<std::string>{"WithMansion", "WithCoffeeShop", "WithCutscene", "WithQuestBoard",
                                        "WithBikeBlackMarket", "WithAdRewardMultiplier", "HeistAdSkip"}));
}

}  // namespace
}  // namespace Orvane::Features::AB
