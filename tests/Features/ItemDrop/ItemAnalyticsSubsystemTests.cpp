/*
 * Follows items from the queue in the context's bin to the counts saved per source and on to the
 * reported shares. Queue fills the bin, a frame lets the game drain it, and Reports parses the
 * analytics lines back from JSON. Reports are limited by the clock, so tests queue, advance the
 * clocks and run a frame in that order. The rounding of a share is tested alone, without a game.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Features/GameData/ItemDropGroupData.h"
#include "Features/GameData/PlayerDataModel.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/Inventory/ItemAnalyticsUpdateData.h"
#include "Features/Inventory/PlayerModel.h"
#include "Features/ItemDrop/ItemAnalyticsSubsystem.h"
#include "Support/GameHarness.h"

using namespace Orvane;
using Orvane::Features::Inventory::ItemAnalyticsUpdateData;

namespace {

class ItemAnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Boot();
        game.AdvanceSeconds(1.0);
        ctx = game.Host().Boot()->gameContext;
        player = ctx->Find<Features::Inventory::PlayerModel>();
        ASSERT_NE(player, nullptr);
    }
    void Queue(int32_t tier, const char* source, int32_t times) {
        for (int32_t i = 0; i < times; ++i)
            Core::Add(ctx->GetBin<ItemAnalyticsUpdateData>(), ItemAnalyticsUpdateData{tier, source, "Hat"});
    }
    int32_t Common(const char* source) {
        // GetOrCreate adds a group that is missing, so even this read can change the saved data.
        return player->data->itemDropGroups->GetOrCreate(source).commonCount->Value();
    }
    // The reported "<source>_Step_<share>" texts.
    std::vector<std::string> Reports() {
        // Reads every line logged so far, not just the new ones. The texts are the keys of the
        // inner objects, one level below the minutes.
        std::vector<std::string> reports;
        for (const std::string& line : game.AnalyticsLines()) {
            const nlohmann::json event = nlohmann::json::parse(line);
            if (event.value("name", "") == "itemsDropEmission")
                for (const auto& [minutes, inner] : event.at("parameters").items())
                    for (const auto& [text, again] : inner.items())
                        reports.push_back(text);
        }
        return reports;
    }

    Tests::GameHarness game;
    Core::GameContext* ctx = nullptr;
    Features::Inventory::PlayerModel* player = nullptr;
};

TEST_F(ItemAnalyticsTest, ItemsCountInCommonEquivalentsAndSharesGoOutAtMostEveryTenMinutes) {
    // An item of tier t counts as 3^(t-1) common ones: nine of tier 3 make 9 * 9 = 81, and
    // nineteen of tier 1 make 19.
    Queue(3, "world_drop", 9);  // 9 each
    Queue(1, "purchases", 19);
    Queue(2, "merge", 4);      // logged, not counted
    Queue(0, "gun_store", 1);  // 3^-1 truncates to 0
    game.RunFrames(1);
    EXPECT_EQ(ctx->GetBin<ItemAnalyticsUpdateData>().elems.length, 0) << "the queue empties within a frame";
    EXPECT_EQ(Common("world_drop"), 81);
    EXPECT_EQ(Common("purchases"), 19);
    EXPECT_EQ(Common("gun_store"), 0);
    // The plain item count still rises when the common equivalent is 0.
    EXPECT_EQ(player->data->itemDropGroups->GetOrCreate("gun_store").itemCount->Value(), 1);
    EXPECT_TRUE(Reports().empty()) << "within ten minutes of the start-up's report";

    // The counted total is 81 + 19 + 0 = 100. The shares are 0.81, sent as 0.8, and 0.19, which
    // purchases keep in full.
    game.AdvanceClocks(600.0);
    game.RunFrames(1);
    // In the order the groups were first counted: the queue is read from its end.
    EXPECT_EQ(Reports(),
              (std::vector<std::string>{"gun_store_Step_0", "purchases_Step_0.19", "world_drop_Step_0.8"}));
    Queue(1, "world_drop", 5);
    // One second short of the next ten minutes, so the list must still hold only the earlier
    // three.
    game.AdvanceClocks(599.0);
    game.RunFrames(1);
    EXPECT_EQ(Reports().size(), 3u) << "however many items arrive";
}

TEST(ItemAnalyticsShare, PurchasesKeepTwoDecimalsAndTiesGoToEven) {
    struct Case {
        const char* source;
        float share;
        float sent;
    };
    // 0.25 and 0.125 are exact in binary and so are true ties: 0.25 goes to 0.2, not 0.3, and
    // 0.125 to 0.12, not 0.13.
    const Case cases[] = {{"world_drop", 0.9f, 0.9f},  {"world_drop", 0.1f, 0.1f},
                          {"purchases", 0.19f, 0.19f}, {"world_drop", 0.19f, 0.2f},
                          {"world_drop", 0.25f, 0.2f}, {"purchases", 0.125f, 0.12f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.source) + " " + std::to_string(c.share));
        EXPECT_FLOAT_EQ(Features::ItemDrop::ItemAnalyticsSubsystem::RoundShare(c.source, c.share), c.sent);
    }
}

}  // namespace
