/*
 * Drives a fully booted game through its debug console and compares what each line prints, or the
 * error it fails with, against fixed text. The fixture boots a harness, runs ten frames and keeps
 * the game's context, its UI module and the current console. A test calls Run for a line that
 * should work and Failure for one that should not. The lines of one test act on one live game, so
 * each sees the windows that earlier lines opened or closed, and their order matters.
 */
#include "Features/UI/Private/WindowConsoleCommands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Pools/CompositePool.h"
#include "Engine/Console/Console.h"
#include "Engine/UI/Selectable.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/MailBox/MailBoxModel.h"
#include "Features/Notifications/GameNotifications.h"
#include "Features/Notifications/Notifications.h"
#include "Game/UI/UIModule.h"
#include "StatefulUI/ContainerView.h"
#include "StatefulUI/StatefulComponent.h"
#include "Support/GameHarness.h"

namespace Orvane::Features::UI {
namespace {

using Engine::Console;

// The booted game with its shipped window data, driven through its debug console.
class WindowConsoleCommandsTest : public ::testing::Test {
protected:
    // The context exists only after Boot, so it is fetched last. A fatal assertion in SetUp keeps
    // the test body from running, so the tests can use `ui` without checking it again.
    void SetUp() override {
        game.Boot();
        game.RunFrames(10);
        ctx = game.Host().Boot()->gameContext;
        ui = ctx->Find<UIModule>();
        ASSERT_NE(ui, nullptr);
        // Printed text is dropped here because the tests read it back through LastPrinted.
        console.SetOutput([](std::string_view) {});
    }
    // What the line printed.
    std::string Run(const std::string& line) {
        // An error is not caught here: a line that fails unexpectedly ends the test instead of
        // returning the text of an earlier line.
        console.Execute(line);
        return console.LastPrinted();
    }
    // The message of the error the line fails with.
    std::string Failure(const std::string& line) {
        try {
            console.Execute(line);
        } catch (const Engine::ConsoleError& e) {
            return e.what();
        }
        // Equal to none of the expected messages, so a line that wrongly succeeds shows up
        // readably in the comparison. Only ConsoleError is turned into text; other exceptions
        // escape and fail the test.
        return "(no error)";
    }

    Tests::GameHarness game;
    Core::GameContext* ctx = nullptr;
    UIModule* ui = nullptr;
    Console& console = Console::Current();
};

TEST_F(WindowConsoleCommandsTest, TheBootedGameHasItsPresentersAndWarmedWindowPools) {
    EXPECT_NE(ui->Get<MessagePopUpPresenter>("PopUp"), nullptr);
    EXPECT_NE(ui->Get("ABView"), nullptr);
    auto& windows = *ctx->Get<Core::CompositePool<UIView>>();
    // One idle pop-up, as its window declaration asks for a warm pool of 1. ABView declares no
    // warm-up, so only the existence of its pool is checked.
    EXPECT_EQ(windows.GetPool("PopUp").cachedObjects.length, 1) << "warmed up";
    EXPECT_NO_THROW(windows.GetPool("ABView"));
    EXPECT_NO_THROW(ctx->Get<Core::CompositePool<StatefulUI::StatefulComponent>>()->GetPool("AB/ABItem"));
    // The whole info log since the boot is searched, and the count must be exactly 1: a presenter
    // provided twice fails as much as one not provided.
    const std::vector<std::string> info = game.Log().Texts(Engine::LogLevel::Info);
    for (const char* line : {"Provided presenter: MessagePopUpPresenter with key: PopUp",
                             "Provided presenter: ABPresenter with key: ABView"})
        EXPECT_EQ(std::count(info.begin(), info.end(), line), 1) << line;
}

TEST_F(WindowConsoleCommandsTest, WindowsOpenTapAndCloseWithTheStackPrintedTopFirst) {
    // The heads-up display, opened by the start-up, is at the bottom of the stack.
    EXPECT_EQ(Run("print windows"), "windows (top first): HUD 1");
    // Sorting orders count up from the HUD's 1, so the first window opened gets 2 and the next one
    // 3.
    EXPECT_EQ(Run("open PopUp"), "opened PopUp (sorting order 2)");
    EXPECT_EQ(Run("open ABView"), "opened ABView (sorting order 3)");
    // Opening an open window neither fails nor raises it: the listing below still has PopUp at 2,
    // under ABView at 3.
    EXPECT_EQ(Run("open PopUp"), "PopUp is open already");
    EXPECT_EQ(Run("print windows"), "windows (top first): ABView 3, PopUp 2, HUD 1");
    EXPECT_EQ(Run("print view PopUp"), "view PopUp:\ntext Description = \"---\"");
    EXPECT_NE(Run("print view ABView").find("Items[0]: text Title = \"HeistAdSkip A\""), std::string::npos);

    // The tap commands name no window; they act on the top one, here ABView. Once its Close is
    // tapped, PopUp is on top again.
    EXPECT_EQ(Run("tap item Items 0 ItemAction"), "tapped ItemAction of Items[0] of ABView");
    EXPECT_EQ(Run("tap Close"), "tapped Close of ABView");
    // The presenter outlives the closing of its window, so it can still be fetched and asked.
    EXPECT_FALSE(ui->Get("ABView")->Opened);
    EXPECT_EQ(Run("print windows"), "windows (top first): PopUp 2, HUD 1");
    EXPECT_EQ(Run("close PopUp"), "closed PopUp");
    EXPECT_EQ(Run("print windows"), "windows (top first): HUD 1");
}

TEST_F(WindowConsoleCommandsTest, TheMessagePopUpShowsItsPhraseAndClosesOutsideTheStack) {
    ui->OpenPopUp("GYM_UNLOCK");
    EXPECT_EQ(Run("print windows"), "windows (top first): HUD 1") << "the pop-up joins no stack";
    EXPECT_NE(Run("print view PopUp").find("text Description = \""), std::string::npos);
    EXPECT_EQ(Run("print view PopUp").find("---"), std::string::npos) << "a phrase the table has";
    // Both `print view` and `close` find the pop-up by its key, although the stack lists only the
    // HUD.
    EXPECT_EQ(Run("close PopUp"), "closed PopUp");
    EXPECT_FALSE(ui->Get("PopUp")->Opened);
    ui->OpenPopUp("NO SUCH PHRASE");
    EXPECT_EQ(Run("print view PopUp"), "view PopUp:\ntext Description = \"---\"");
}

TEST_F(WindowConsoleCommandsTest, LinesThatAskForWhatIsNotThereFail) {
    // The cases share one game and run in order, so the state adds up. The sixth closes the HUD,
    // which stays closed: `tap Fly` then complains of the role and not of the missing window, so
    // the role is checked first. PopUp and then ABView are opened later and stay open, so a case
    // moved or inserted can change the message of those after it.
    const struct {
        std::function<void()> before;
        std::string line;
        std::string message;
    } cases[] = {
        {{}, "open Nope", "no window is registered under the key 'Nope'"},
        {{}, "close ABView", "the window 'ABView' is not open"},
        {{}, "print view ABView", "the window 'ABView' is not open"},
        {{}, "print view Nope", "no window is registered under the key 'Nope'"},
        {{}, "tap Close", "the top window HUD has no button Close"},
        {[this] { ui->Close("HUD", *ctx); }, "tap Close", "no window is open"},
        {{}, "tap Fly", "'Fly' is no button role"},
        {{}, "tap Unknown", "'Unknown' is no button role"},
        {{}, "open", "'open' takes 1 argument, not 0"},
        {[this] { ui->Open("PopUp"); }, "tap Close", "the top window PopUp has no button Close"},
        {[this] {
             // The button exists but is switched off, which has a message of its own, apart from
             // that of a window without such a button.
             ui->Open("ABView");
             ui->Get("ABView")->view->view->GetButton(StatefulUI::ButtonRole::Close)->Button->interactable =
                 false;
         },
         "tap Close", "the button Close of ABView cannot be tapped now (hidden or not interactable)"},
        {[this] { ui->Open("ABView"); }, "tap item Nope 0 ItemAction",
         "the top window ABView has no container Nope"},
        {[this] { ui->Open("ABView"); }, "tap item Items 0 Close",
         "the button Close of Items[0] in ABView cannot be tapped"},
    };
    for (const auto& c : cases) {
        // An empty std::function converts to false, so cases written with {} run their line
        // straight away.
        if (c.before)
            c.before();
        EXPECT_EQ(Failure(c.line), c.message) << c.line;
    }
    // Searching backwards from position 0 matches only at the start, so this is a prefix check.
    // The upper bound is left open because it depends on how many items the shipped data has.
    EXPECT_EQ(Failure("tap item Items 9999 ItemAction").rfind("'9999' is no item (0 to ", 0), 0u);
}

TEST_F(WindowConsoleCommandsTest, TheCommandsGoWithTheWindowManager) {
    EXPECT_TRUE(console.HasCommand("print windows"));
    // A second module with an empty context of its own, but on the same console: its Init takes
    // the command names over and its Dispose removes them.
    UIModule other;
    Core::GameContext elsewhere;
    other.Init(elsewhere);
    other.Dispose(elsewhere);
    EXPECT_FALSE(console.HasCommand("open")) << "the later module took them over and took them away";
    ui->Dispose(*ctx);  // no longer theirs: nothing to take
    EXPECT_FALSE(console.HasCommand("tap"));
}

TEST_F(WindowConsoleCommandsTest, PrintBadgesListsEachBadgeByKeyWithItsState) {
    Core::KeyBin<Notifications::ANotification*>& bin = ctx->GetKeyBin<Notifications::ANotification*>();
    // Empties the bin of what the boot put there, so that the listing holds only the two badges
    // added below.
    Core::Dispose(bin);
    EXPECT_EQ(Run("print badges"), "badges: none");
    Notifications::QuestsNotification quests;
    Notifications::MailBoxNotification mail;
    quests.Init(*ctx);
    mail.Init(*ctx);
    // Added out of key order: the listing goes by key.
    Core::Add(bin, Notifications::Keys::QUEST_BOARD, &quests);
    Core::Add(bin, Notifications::Keys::MAIL_BOX, &mail);
    // Ordered by the number of the key: 6 comes before 10, although QUEST_BOARD was added first
    // and "10" would sort before "6" as text.
    EXPECT_EQ(Run("print badges"), "badges:\n6 MAIL_BOX off\n10 QUEST_BOARD on");
    // The bin holds plain pointers to the two local badges, so it is emptied before they go out of
    // scope and before the game is torn down.
    Core::Dispose(bin);
}

}  // namespace
}  // namespace Orvane::Features::UI
