/*
 * Checks the event name and JSON text that the AnalyticsCommand factories produce. A fixture
 * registers fake player data in a game context, and a table of factory calls is compared with
 * literal strings, so key order, spacing and quoting all count. Separate tests cover how play time
 * becomes minutes, how special characters are escaped, and the error raised when a factory needs
 * player data that the context lacks.
 */
#include "Features/Analytics/AnalyticsCommand.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "Core/Context/GameContext.h"
#include "Features/Analytics/AnalyticsConsts.h"
#include "Features/Analytics/FakeAnalyticsPlayerData.h"

namespace Orvane::Features::Analytics {
namespace {

using Core::GameContext;
using Tests::FakeAnalyticsPlayerData;

class AnalyticsCommandTest : public ::testing::Test {
protected:
    // The context gets a pointer to the fixture's own fake, so a test may change player afterwards
    // and the next factory call reads the new values.
    void SetUp() override { ctx.Set<IAnalyticsPlayerData>(&player); }

    GameContext ctx;
    FakeAnalyticsPlayerData player;
};

struct FactoryCase {
    const char* name;
    // Takes the context even for factories that ignore it, so one loop can call every row.
    std::function<AnalyticsCommand(GameContext&)> make;
    const char* event;
    const char* parameters;
};

// Numbers are expected as quoted strings. The fake's default play time shows up as 125 minutes.
// CreateFps(60, 95, 80) puts its second argument under stab_99 and its third under stab_75, and
// the drop group writes 42 as both outer key and innermost value, not the minutes. CreateBoot
// keeps three decimals, so 0.0125 becomes 0.013.
TEST_F(AnalyticsCommandTest, FactoriesWriteTheirTemplatesExactly) {
    const FactoryCase cases[] = {
        {"Create",
         [](GameContext&) { return AnalyticsCommand::Create("AB failed to initialize", "WithMansion", "B"); },
         "AB failed to initialize", R"({"WithMansion":"B"})"},
        {"CreateWithPlaytime3",
         [](GameContext& c) {
             return AnalyticsCommand::CreateWithPlaytime("Training", "Damage", "lvl_3", c);
         },
         "Training", R"({"Damage":{"lvl_3":"125"}})"},
        {"CreateWithPlaytime4",
         [](GameContext& c) {
             return AnalyticsCommand::CreateWithPlaytime("Heist", "Stage completed", "stage_2", "raid", c);
         },
         "Heist", R"({"Stage completed":{"stage_2":{"raid":"125"}}})"},
        {"CreateWithSnapshot1",
         [](GameContext& c) { return AnalyticsCommand::CreateWithSnapshot("Gun Store", "Unlocked", c); },
         "Gun Store", R"({"Unlocked":"","PlayTimeMinutes":"125","DaySinceInstall":"3"})"},
        {"CreateWithSnapshot2",
         [](GameContext& c) { return AnalyticsCommand::CreateWithSnapshot("Workshop", "MERGED", 4, c); },
         "Workshop",
         R"({"MERGED":"4","PlayTimeMinutes":"125","DaySinceInstall":"3","State":{"LabUnlocked":"1","LabLevel":"2",)"
         R"("HeistUnlocked":"0","HeistLevel":"0","GateLevel":"4"}})"},
        {"CreateQuestStep", [](GameContext& c) { return AnalyticsCommand::CreateQuestStep("Q1", 3, c); },
         "Quests", R"({"Complete_Step_Q1":{"Q1_Step_3":"125"}})"},
        {"CreateItemLevelUp",
         [](GameContext& c) { return AnalyticsCommand::CreateItemLevelUp("Weapon", "pistol", 7, c); },
         "Equipment levels", R"({"Weapon":{"pistol":{"lvl_7":"125"}}})"},
        {"CreateItemMerge",
         [](GameContext& c) { return AnalyticsCommand::CreateItemMerge("Helmet", "cap", 3, c); },
         "Equipment merges", R"({"Helmet":{"cap":{"tier_3":"125"}}})"},
        {"CreateLootCaseAction",
         [](GameContext& c) { return AnalyticsCommand::CreateLootCaseAction("case_gold", "pick_up", c); },
         "Loot cases", R"({"loot_case_pick_up":{"case_gold":"125"}})"},
        {"CreateItemsDropGroupAnalytics",
         [](GameContext& c) { return AnalyticsCommand::CreateItemsDropGroupAnalytics("boss", 42, 0.25f, c); },
         "itemsDropEmission", R"({"42":{"boss_Step_0.25":"42"}})"},
        {"CreateBoot", [](GameContext&) { return AnalyticsCommand::CreateBoot("Startup", 1, 0.0125, 1.5); },
         "BOOT_TIME", R"({"Startup":{"index":"1","elapsed":"0.013","total":"1.500"}})"},
        {"CreateBootTimeSeconds", [](GameContext&) { return AnalyticsCommand::CreateBootTimeSeconds(7); },
         "BOOT_TIME_SECONDS", R"({"7":""})"},
        {"CreateFps", [](GameContext&) { return AnalyticsCommand::CreateFps(60, 95, 80); }, "Quests",
         R"({"FPS":"60","stab_75":"80","stab_99":"95"})"},
        {"CreateMachineLearningAdsEvent",
         [](GameContext& c) { return AnalyticsCommand::CreateMachineLearningAdsEvent("ad-1", 30.25, c); },
         "machine_learning",
         R"({"rewarded_ad_finished":{"PlayTimeMinutes":"125","DaySinceInstall":"3","ads_id":"ad-1",)"
         R"("reward":"Money","ads_duration":"30.250","reward_amount":"1500.500"}})"},
    };
    for (const FactoryCase& c : cases) {
        // EXPECT lets the loop go on after a mismatch, and the trace adds the row's name to the
        // failure message.
        SCOPED_TRACE(c.name);
        const AnalyticsCommand command = c.make(ctx);
        EXPECT_EQ(command.event, c.event);
        EXPECT_EQ(command.parameters, c.parameters);
    }
}

// 59.999 s is just under one minute and must give 0, where rounding would give 1; 120 s gives
// exactly 2.
TEST_F(AnalyticsCommandTest, MinutesAreTruncatedSavedSeconds) {
    player.playTimeSeconds = 59.999;
    EXPECT_EQ(AnalyticsCommand::CreateWithSnapshot("X", "a", ctx).parameters,
              R"({"a":"","PlayTimeMinutes":"0","DaySinceInstall":"3"})");
    player.playTimeSeconds = 120.0;
    EXPECT_EQ(AnalyticsCommand::CreateWithPlaytime("X", "a", "b", ctx).parameters, R"({"a":{"b":"2"}})");
}

// CreateBoot takes no context, so no fixture is needed. The suite name differs from the fixture's
// because GoogleTest refuses to mix TEST and TEST_F in one suite.
TEST(AnalyticsCommand, BootStepTitleIsEscaped) {
    const std::string title = "Load \"main\" from C:\\saves\n";
    const AnalyticsCommand command = AnalyticsCommand::CreateBoot(title, 12, 0.25, 3.0);
    // In the raw string \n is a backslash and a letter, the escaped form of the title's real line
    // break.
    EXPECT_EQ(command.parameters,
              R"({"Load \"main\" from C:\\saves\n":{"index":"12","elapsed":"0.250","total":"3.000"}})");
    const nlohmann::json parsed = nlohmann::json::parse(command.parameters);
    EXPECT_EQ(parsed.at(title).at("index"), "12");
}

TEST(AnalyticsCommand, KeysAndValuesCannotBreakTheObject) {
    const AnalyticsCommand command = AnalyticsCommand::Create("E", "k\"}", std::string("v\\\"\x01\t"));
    EXPECT_EQ(command.parameters, R"({"k\"}":"v\\\"\u0001\t"})");
    const nlohmann::json parsed = nlohmann::json::parse(command.parameters);
    ASSERT_EQ(parsed.size(), 1u);
    EXPECT_EQ(parsed.at("k\"}"), "v\\\"\x01\t");
}

TEST(AnalyticsCommand, FactoriesReadingThePlayerNeedItsData) {
    GameContext ctx;
    EXPECT_THROW(AnalyticsCommand::CreateQuestStep("Q1", 1, ctx), Core::MissingInstanceError);
    // A registered null pointer counts as missing, just like no registration.
    ctx.Set<IAnalyticsPlayerData>(nullptr);
    EXPECT_THROW(AnalyticsCommand::CreateWithSnapshot("X", "a", ctx), Core::MissingInstanceError);
}

}  // namespace
}  // namespace Orvane::Features::Analytics
