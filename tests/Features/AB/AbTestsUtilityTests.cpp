/*
 * Tests the helpers that turn a test's variant into an advertisement reward multiplier or an
 * on/off answer. The fixture puts a model and a player record into the context and fills the model
 * by hand through Join, so no letters are drawn and no remote values are involved. Later writes to
 * a saved record are visible through the joined model.
 */
#include "Features/AB/AbTestsUtility.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Context/GameContext.h"
#include "Features/AB/ABModel.h"
#include "Features/GameData/PlayerDataModel.h"

namespace Orvane::Features::AB {
namespace {

class AdRewardMultiplierTest : public ::testing::Test {
protected:
    void SetUp() override {
        ctx.Set<ABModel>(&model);
        ctx.Set<GameData::PlayerDataModel>(&player);
    }

    // Puts the player into test `key` with the given variant.
    void Join(const std::string& key, const std::string& variant) {
        // Each config sits in its own allocation, so its address stays the same when a later Join
        // makes the vector grow.
        configs.push_back(std::make_unique<ABTestConfig>(ABTestConfig{key, "ABCDEFG"}));
        ABTestData& test = data.abTests->GetOrCreate(key);
        test.variant->Value(variant);
        // The model is given the saved record itself, which lets a test change the variant
        // afterwards without joining again.
        model.abModels.push_back(std::make_unique<ABTestModel>(ctx, test, *configs.back()));
    }

    Core::GameContext ctx;
    ABData data;
    std::vector<std::unique_ptr<ABTestConfig>> configs;
    // Declared after data and configs, so it is destroyed before the records and configs its
    // entries were built from.
    ABModel model{ctx};
    GameData::PlayerDataModel player;
};

TEST_F(AdRewardMultiplierTest, FollowsTheVariantOfTheTest) {
    struct Case {
        const char* variant;
        int district;
        float multiplier;
    };
    // The other letters are checked at district 3 only, but G depends on the district: its rows
    // fit 1 + district / 10, giving 1.0 at 0, 1.3 at 3 and 3.0 at 20.
    const Case cases[] = {
        {"A", 3, 0.5f},
        {"B", 3, 1.0f},
        {"C", 3, 0.7f},
        {"D", 3, 1.5f},
        {"E", 3, 2.5f},
        {"F", 3, 4.0f},
        {"G", 3, 1.3f},
        {"G", 0, 1.0f},
        {"G", 20, 3.0f},
        // A letter without a row, and an empty assignment.
        {"H", 3, 1.0f},
        {"", 3, 1.0f},
    };
    Join("WithAdRewardMultiplier", "A");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.variant) + " in district " + std::to_string(c.district));
        data.abTests->GetOrCreate("WithAdRewardMultiplier").variant->Value(std::string(c.variant));
        player.district->Value(c.district);
        // The comparison allows for rounding, because a computed 1.3 need not equal the float
        // literal bit for bit.
        EXPECT_FLOAT_EQ(AbTestsUtility::GetAdRewardMultiplierByAB(ctx), c.multiplier);
    }
}

TEST_F(AdRewardMultiplierTest, IsOneWithoutTheTest) {
    EXPECT_EQ(AbTestsUtility::GetAdRewardMultiplierByAB(ctx), 1.0f);
    // Another test's variant does not count.
    Join("WithMansion", "F");
    EXPECT_EQ(AbTestsUtility::GetAdRewardMultiplierByAB(ctx), 1.0f);
    // Before the tests are read at start-up.
    ctx.Set<ABModel>(nullptr);
    EXPECT_EQ(AbTestsUtility::GetAdRewardMultiplierByAB(ctx), 1.0f);
}

TEST_F(AdRewardMultiplierTest, VariantGNeedsThePlayerRecord) {
    Join("WithAdRewardMultiplier", "G");
    ctx.Set<GameData::PlayerDataModel>(nullptr);
    // A missing model falls back to 1, but a missing player does not: G cannot be worked out
    // without the district, so it throws.
    EXPECT_THROW(AbTestsUtility::GetAdRewardMultiplierByAB(ctx), std::logic_error);
}

// The same fixture: a test is enabled on its "A" variant only, and a test nobody configured counts as on.
TEST_F(AdRewardMultiplierTest, IsAbEnabledOnVariantAOrWithoutTheTest) {
    EXPECT_TRUE(AbTestsUtility::IsAbEnabled(ctx, "WithCutscene"));
    Join("WithCutscene", "B");
    EXPECT_FALSE(AbTestsUtility::IsAbEnabled(ctx, "WithCutscene"));
    EXPECT_TRUE(AbTestsUtility::IsAbEnabled(ctx, "withcutscene")) << "keys match exactly";
    // Only the saved record changes here; the test joined above picks up the new letter.
    data.abTests->GetOrCreate("WithCutscene").variant->Value(std::string("A"));
    EXPECT_TRUE(AbTestsUtility::IsAbEnabled(ctx, "WithCutscene"));
    ctx.Set<ABModel>(nullptr);
    EXPECT_TRUE(AbTestsUtility::IsAbEnabled(ctx, "WithCutscene"));
}

}  // namespace
}  // namespace Orvane::Features::AB
