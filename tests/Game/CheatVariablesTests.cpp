/*
 * Drives the cheat switches through console commands and reads them back in two ways: as the text
 * the console prints and through the static CheatVariables accessors. The fixture registers the
 * switches on a fresh console for each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Console/Console.h"
#include "Game/CheatVariables.h"

using namespace Orvane;
using Game::CheatVariables;

namespace {

struct CheatConsole : testing::Test {
    Engine::Console console;

    void SetUp() override {
        console.SetOutput([](std::string_view) {});
        CheatVariables::AddConsoleVariables(console);
    }
    // The console prints a variable as "name = value", so the expected texts below are built in
    // that form.
    std::string Shown(const std::string& name) {
        console.Execute("print var " + name);
        return console.LastPrinted();
    }
};

}  // namespace

TEST_F(CheatConsole, EverySwitchStartsAtItsReleasedDefault) {
    const std::pair<const char*, const char*> defaults[] = {
        {"RarityItem", "2"},
        {"LevelItem", "20"},
        {"ItemKey", "Beretta"},
        {"ResMult", "1"},
        {"time", "1"},
        {"skipAds", "false"},
        {"skipFocus", "false"},
        {"addSeconds", "0"},
        {"addDays", "0"},
        {"player_damage_multiplier", "1"},
        {"player_move_speed_multiplier", "1"},
        {"player_invul", "false"},
        {"always_drop_world_items", "false"},
        {"show_debug_stats", "false"},
    };
    for (const auto& [name, value] : defaults)
        EXPECT_EQ(Shown(name), std::string(name) + " = " + value);
}

// A value of the wrong type, or outside what the switch means something for, leaves it unchanged.
TEST_F(CheatConsole, SwitchesTakeValuesOfTheirTypeAndRefuseOthersUnchanged) {
    // The value must be accepted and the refused text must throw. What is shown is read after
    // both, so it also proves that the refusal changed nothing. A null refused text skips the
    // throwing half.
    struct Case {
        const char* name;
        const char* value;
        const char* refused;
        const char* shown;
    };
    // Several pairs sit on a limit: RarityItem takes 14 but not 15, LevelItem takes 1 but not 0.
    // The cases run in order, so a switch listed twice ends at its later value.
    const Case cases[] = {
        {"player_invul", "true", "yes", "true"},
        {"show_debug_stats", "1", "2", "true"},
        {"player_damage_multiplier", "0", "-1", "0"},
        {"player_damage_multiplier", "2.5", "nan", "2.5"},
        {"player_move_speed_multiplier", "0.5", "-0.5", "0.5"},
        {"ResMult", "0", "-1", "0"},
        {"ResMult", "20", "1.5", "20"},
        {"RarityItem", "14", "15", "14"},
        {"LevelItem", "1", "0", "1"},
        {"addDays", "-36525", "99999999", "-36525"},
        {"time", "0", "-1", "0"},
        {"ItemKey", "Shotgun", nullptr, "Shotgun"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        console.Execute(std::string("set ") + c.name + " " + c.value);
        if (c.refused != nullptr) {
            EXPECT_THROW(console.Execute(std::string("set ") + c.name + " " + c.refused),
                         Engine::ConsoleError);
        }
        EXPECT_EQ(Shown(c.name), std::string(c.name) + " = " + c.shown);
    }
    // These read what the loop left behind, such as 2.5 from the second damage case and 20 from
    // the second ResMult case.
    EXPECT_TRUE(CheatVariables::PlayerInvul());
    EXPECT_TRUE(CheatVariables::Current().showDebugStats);
    EXPECT_FLOAT_EQ(CheatVariables::Current().playerDamageMultiplier, 2.5f);
    EXPECT_EQ(CheatVariables::Current().resMult, 20);
}
