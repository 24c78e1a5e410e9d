/*
 * Mails are sent as commands into a booted game and followed through the model, the save and the
 * mailbox window. The first test runs two games on one data directory, so the second reads what
 * the first saved, and then claims everything through the window's button. The second test sends a
 * reward that a mail cannot carry. Commands and windows take effect over frames, so each step runs
 * some frames before its result is read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Core/Context/GameContext.h"
#include "Engine/UI/Selectable.h"
#include "Features/GameResources/ResourceData.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/GameReward/ItemReward.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/MailBox/MailBoxCommand.h"
#include "Features/MailBox/MailBoxData.h"
#include "Features/MailBox/MailBoxModel.h"
#include "Features/MailBox/Private/MailBoxPresenter.h"
#include "Game/IMailBoxBadge.h"
#include "Game/UI/UIModule.h"
#include "StatefulUI/ContainerView.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUI/ViewCapture.h"
#include "Support/GameHarness.h"
#include "Support/TempDirectory.h"

namespace Orvane::Features::MailBox {
namespace {

using Strings = std::vector<std::string>;

// The message is the same for all mails, so tests tell them apart by title.
void Send(Core::GameContext& ctx, const char* title, const char* resource, double amount) {
    MailBoxCommand mail;
    mail.title = title;
    mail.message = "MAIL_TICKETS";
    mail.rewards.emplace_back(GameResources::ResourceData(resource, amount));
    Core::Execute(ctx, mail);
}

// Titles are listed in the model's own order, which is what the tests compare. A missing title
// reads as an empty string.
Strings Titles(const MailBoxModel& mailbox) {
    Strings titles;
    for (const auto& mail : mailbox.mailModels)
        titles.push_back(mail->data->title->Value().value_or(""));
    return titles;
}

// What the row's reward shows: its picture and amount.
StatefulUI::ViewCapture RewardOfRow(StatefulUI::StatefulComponent& window, int32_t row) {
    // The row is not checked against the container's size, so the window must be open and the row
    // filled first.
    StatefulUI::StatefulComponent& mail =
        *window.GetContainer(StatefulUI::ContainerRole::Items)->container->instances.data[row].Get();
    return StatefulUI::CaptureView(*mail.GetInnerComponent(StatefulUI::InnerComponentRole::Item));
}

// Reads the amount at the time of the call. Tests take it before a claim and compare the
// difference, so they do not depend on what a new game starts with.
double Held(Core::GameContext& ctx, const char* resource) {
    return GameResources::ResourcesRepository::Of(ctx).ModelOf(resource).data->value->Value();
}

TEST(MailBoxTest, MailsComeInArrivalOrderThenNewestFirstAndClaimedOnesLeaveTheSave) {
    // Declared outside the block so that the directory outlives both games.
    Tests::TempDirectory data;
    {
        // The block ends this game before the second one opens the same directory.
        Tests::GameHarness game(data.Path().string());
        game.Boot();
        game.RunFrames(10);
        Core::GameContext& ctx = *game.Host().Boot()->gameContext;
        Send(ctx, "FIRST", "HeistTicket", 3);
        Send(ctx, "SECOND", "LabTicket", 3);
        Send(ctx, "THIRD", "Money", 50);
        game.RunFrames(2);
        MailBoxModel& mailbox = *ctx.Find<MailBoxModel>();
        EXPECT_EQ(Titles(mailbox), (Strings{"FIRST", "SECOND", "THIRD"}));
        // Index 2 is "THIRD", the latest arrival. It is claimed before saving, so the save should
        // keep only the other two.
        mailbox.Claim(ctx, *mailbox.mailModels[2]);
        ASSERT_TRUE(game.SaveAndWait());
    }
    Tests::GameHarness game(data.Path().string());
    game.Boot();
    game.RunFrames(10);
    Core::GameContext& ctx = *game.Host().Boot()->gameContext;
    MailBoxModel& mailbox = *ctx.Find<MailBoxModel>();
    // The order turns round only on loading; during the first run new mails were added at the end.
    EXPECT_EQ(Titles(mailbox), (Strings{"SECOND", "FIRST"})) << "unread ones, newest first";
    EXPECT_EQ(mailbox.data->mails->values.length, 2) << "the claimed mail left the save";

    const double heist = Held(ctx, "HeistTicket");
    const double lab = Held(ctx, "LabTicket");
    auto* ui = ctx.Find<UI::UIModule>();
    ui->Open(MailBoxPresenter::WindowKey);
    game.RunFrames(30);
    StatefulUI::StatefulComponent& window = *ui->Get(MailBoxPresenter::WindowKey)->view->view;
    StatefulUI::ViewCapture screen = StatefulUI::CaptureView(window);
    EXPECT_EQ(screen.state(), "Inactive");
    EXPECT_TRUE(screen.buttons.at("Claim"));
    ASSERT_EQ(screen.containers.at("Items").size(), 2u);
    // Row 0 is "SECOND", the newer of the two, with its 3 lab tickets.
    EXPECT_EQ(RewardOfRow(window, 0).texts.at("Amount"), "x3");
    // One press claims both mails, so both balances below must rise by 3.
    ASSERT_TRUE(window.GetButton(StatefulUI::ButtonRole::Claim)->Button->Press());
    game.RunFrames(5);
    EXPECT_EQ(Held(ctx, "HeistTicket"), heist + 3);
    EXPECT_EQ(Held(ctx, "LabTicket"), lab + 3);
    EXPECT_FALSE(mailbox.CanClaimAll());
    // A capture is a snapshot, so the window has to be captured again to see the effect of the
    // claim.
    screen = StatefulUI::CaptureView(window);
    EXPECT_FALSE(screen.buttons.at("Claim"));
    EXPECT_EQ(screen.containers.at("Items")[0].state(), "Inactive") << "claimed mails stay, drawn as read";
    EXPECT_TRUE(ui->Get("Rewards")->Opened || ui->Get("Reward")->Opened) << "one pop-up for both";
}

TEST(MailBoxTest, OnlyResourcesReachAMailAndAMailWithoutThemShowsNoPicture) {
    Tests::GameHarness game;
    game.Boot();
    game.RunFrames(10);
    Core::GameContext& ctx = *game.Host().Boot()->gameContext;
    MailBoxCommand mail;
    mail.title = "GIFT";
    GameReward::ItemReward item;
    item.itemKey = "New_Pistol";
    // An item is not a resource, so it is dropped from the mail while the mail itself still
    // arrives.
    mail.rewards.emplace_back(item);
    Core::Execute(ctx, mail);
    game.RunFrames(2);
    MailBoxModel& mailbox = *ctx.Find<MailBoxModel>();
    ASSERT_EQ(mailbox.mailModels.size(), 1u);
    EXPECT_EQ(mailbox.mailModels[0]->data->resources->values.length, 0);
    // The warning must name the mail by its quoted title; the rest of the wording is left free.
    const Strings warnings = game.Log().Texts(Engine::LogLevel::Warning);
    EXPECT_NE(
        std::find_if(warnings.begin(), warnings.end(),
                     [](const std::string& line) { return line.find("\"GIFT\"") != std::string::npos; }),
        warnings.end())
        << "the item left out is logged";
    // A mail counts as unread even when it has nothing to claim.
    EXPECT_TRUE(ctx.Find<Game::IMailBoxBadge>()->HasUnread());

    auto* ui = ctx.Find<UI::UIModule>();
    ui->Open(MailBoxPresenter::WindowKey);
    game.RunFrames(30);
    const StatefulUI::ViewCapture reward = RewardOfRow(*ui->Get(MailBoxPresenter::WindowKey)->view->view, 0);
    // The fields exist but are empty: at() would throw if the view had no such text or image.
    EXPECT_EQ(reward.texts.at("Amount"), "");
    EXPECT_EQ(reward.images.at("Icon"), "");
}

}  // namespace
}  // namespace Orvane::Features::MailBox
