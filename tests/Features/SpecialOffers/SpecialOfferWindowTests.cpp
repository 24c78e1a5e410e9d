/*
 * Boots the whole game and checks when the special offer pop-up opens, what it displays and when
 * it can be closed. Setting the player's district to 2 makes an offer active, and advancing frames
 * or seconds then lets the pop-up queue reach it. The skip-focus cheat is static state shared by
 * the whole test process, so a test that clears it has to set it again. The start-up test runs two
 * games in turn over one directory, the second loading what the first saved.
 */
#include <gtest/gtest.h>

#include <string>

#include "Core/Commands/IProcess.h"
#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Engine/Time.h"
#include "Engine/UI/Selectable.h"
#include "Features/Character/CharacterCore.h"
#include "Features/GameData/PlayerDataModel.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/SpecialOffers/Private/SpecialOfferPresenter.h"
#include "Features/SpecialOffers/SpecialOffersModel.h"
#include "Features/SpecialOffers/SpecialOffersRepository.h"
#include "Game/CheatVariables.h"
#include "Game/UI/RewardProcesses.h"
#include "Game/UI/UIModule.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUI/ViewCapture.h"
#include "Support/GameHarness.h"
#include "Support/TempDirectory.h"

namespace Orvane::Features::SpecialOffers {
namespace {

using Key = const char*;
constexpr Key Offer = SpecialOfferPresenter::WindowKey;

// The booted game with the focus pop-ups on, so that the offer may show.
class SpecialOfferWindowTest : public ::testing::Test {
protected:
    // The pointers are borrowed from the booted game's context, so they hold only while the game
    // member lives.
    void SetUp() override {
        game.Boot();
        game.AdvanceSeconds(1.0);
        Game::CheatVariables::SetSkipFocus(false);
        ctx = game.Host().Boot()->gameContext;
        ui = ctx->Find<UI::UIModule>();
        player = ctx->Find<GameData::PlayerDataModel>();
    }
    void TearDown() override { Game::CheatVariables::SetSkipFocus(true); }
    bool Shown(Key key) const { return ui->Get(key)->Opened; }
    // Reads the bin afresh on each call and gives null when it is empty.
    Character::CharacterCore* Character() {
        auto& characters = ctx->GetBin<Character::CharacterCore*>();
        return characters.elems.length > 0 ? characters.elems.data[0] : nullptr;
    }
    // The extra thirty frames let the closing finish before the test goes on.
    void ClosePopUp() {
        ui->ClosePopUp(*ui->Get("PopUp"), *ctx);
        game.RunFrames(30);
    }

    Tests::GameHarness game;
    Core::GameContext* ctx = nullptr;
    UI::UIModule* ui = nullptr;
    GameData::PlayerDataModel* player = nullptr;
};

TEST_F(SpecialOfferWindowTest, ABusyPlayerGetsTheOfferLaterAndTheQueueGoesOnMeanwhile) {
    // Taken before the removal below, since the helper would find an empty bin afterwards and the
    // test needs the pointer to put the character back.
    Character::CharacterCore* character = Character();
    ASSERT_NE(character, nullptr);
    // In a car: no character to ask. The process must not fail, nor hold the queue.
    Core::Remove(ctx->GetBin<Character::CharacterCore*>(), character);
    player->district->Value(2);
    // Queued after the offer, so it can open within these 60 frames only if the offer's process
    // has given way.
    Core::ExecuteProcess(*ctx, Game::UI::MessagePopUpProcess{{}, "MESSAGE"});
    game.RunFrames(60);
    EXPECT_FALSE(Shown(Offer));
    EXPECT_TRUE(Shown("PopUp")) << "the process behind the offer ran";
    EXPECT_TRUE(game.Log().Texts(Engine::LogLevel::Error).empty());
    ClosePopUp();

    Core::Add(ctx->GetBin<Character::CharacterCore*>(), character);
    // With the character back in the bin, the dungeon is what still holds the offer back.
    player->inDungeon->Value(true);
    game.AdvanceSeconds(5.0);
    EXPECT_FALSE(Shown(Offer)) << "never inside a dungeon";
    player->inDungeon->Value(false);
    // The attack is stamped with the current time: 2.5 s later is still inside the three seconds,
    // and one more second makes 3.5.
    character->lastAttack = Engine::Time::time();
    game.AdvanceSeconds(2.5);
    EXPECT_FALSE(Shown(Offer)) << "within three seconds of an attack";
    game.AdvanceSeconds(1.0);
    EXPECT_TRUE(Shown(Offer));
}

TEST_F(SpecialOfferWindowTest, TheWindowShowsTheOfferAndItsCloseButtonsWaitTwoSeconds) {
    player->district->Value(2);
    game.RunFrames(10);
    ASSERT_TRUE(Shown(Offer));
    StatefulUI::StatefulComponent& window = *ui->Get(Offer)->view->view;
    StatefulUI::ViewCapture screen = StatefulUI::CaptureView(window);
    SpecialOfferModel& offer = *SpecialOffersRepository::Find(*ctx)->ActiveOffer();
    EXPECT_EQ(screen.texts.at("Title"), offer.staticData->title);
    EXPECT_FALSE(screen.buttons.at("Close"));
    ASSERT_FALSE(screen.containers.at("Items").empty());
    EXPECT_EQ(screen.containers.at("Items")[0].state(), "Item");
    EXPECT_FALSE(screen.containers.at("Items")[0].images.at("SlotIcon").empty());
    ASSERT_FALSE(screen.containers.at("Resources").empty());
    EXPECT_FALSE(screen.containers.at("Resources")[0].texts.at("Value").empty());
    // 1.5 s is short of the two-second wait and 0.6 more makes 2.1. A capture is a snapshot, so
    // the window is captured again for each check.
    game.AdvanceSeconds(1.5);
    EXPECT_FALSE(StatefulUI::CaptureView(window).buttons.at("Close"));
    game.AdvanceSeconds(0.6);
    EXPECT_TRUE(StatefulUI::CaptureView(window).buttons.at("Close"));
    ASSERT_TRUE(window.GetButton(StatefulUI::ButtonRole::Close)->Button->Press());
    game.RunFrames(30);
    EXPECT_FALSE(Shown(Offer));
}

TEST(SpecialOfferStartUpTest, AnOfferActiveAtStartShowsAboutFiveSecondsIn) {
    Tests::TempDirectory data;
    {
        // The inner scope ends the first game before the second one opens the same directory.
        Tests::GameHarness first(data.Path().string());
        first.Boot();
        first.RunFrames(10);
        first.Host().Boot()->gameContext->Find<GameData::PlayerDataModel>()->district->Value(2);
        first.RunFrames(1);
        ASSERT_TRUE(first.SaveAndWait());
    }
    Tests::GameHarness game(data.Path().string());
    // Cleared before the boot here, because the offer has to come up from the start of the game.
    Game::CheatVariables::SetSkipFocus(false);
    game.Boot();
    game.RunFrames(1);
    UI::UIModule* ui = game.Host().Boot()->gameContext->Find<UI::UIModule>();
    // One frame and 4.4 s stay below five seconds; another second passes them.
    game.AdvanceSeconds(4.4);
    EXPECT_FALSE(ui->Get(Offer)->Opened);
    game.AdvanceSeconds(1.0);
    EXPECT_TRUE(ui->Get(Offer)->Opened);
    // No fixture restores the flag here. The checks since it was cleared are all EXPECTs, which do
    // not return early, so a failed one still reaches this line.
    Game::CheatVariables::SetSkipFocus(true);
}

}  // namespace
}  // namespace Orvane::Features::SpecialOffers
