/*
 * Drives the booted game through the rating prompt, from the queued process to the analytics event
 * it leaves behind. The tests queue a RateUsProcess, run frames so the flow can advance, then
 * press buttons in the real window and look at the window, the model and the logged lines. Five
 * stars finish the rating at once, while four lead to a feedback form that has to be sent first.
 * Until a rating is finished, a later trigger shows the prompt again.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "Core/Commands/IProcess.h"
#include "Core/Context/GameContext.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Selectable.h"
#include "Features/Camera/FocusCameraProcessor.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/RateUs/Private/RateUsPresenter.h"
#include "Features/RateUs/RateUsData.h"
#include "Features/RateUs/RateUsModel.h"
#include "Features/RateUs/RateUsProcess.h"
#include "Game/UI/UIModule.h"
#include "StatefulUI/ContainerView.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUI/ViewCapture.h"
#include "Support/BootedGameWithHud.h"

namespace Orvane::Features::RateUs {
namespace {

using StatefulUI::ButtonRole;
using StatefulUI::StatefulComponent;

class RateUsTest : public Tests::BootedGameWithHud {
protected:
    void SetUp() override {
        BootedGameWithHud::SetUp();
        model = ctx->Find<RateUsModel>();
        ASSERT_NE(model, nullptr);
    }
    bool Shown() const { return ui->Get(RateUsPresenter::WindowKey)->Opened; }
    StatefulComponent& Window() { return *ui->Get(RateUsPresenter::WindowKey)->view->view; }
    // Stars count from 1 while the instances count from 0, so Star(5) presses data[4]. The 30
    // frames let the window react before the caller looks at it. A failed ASSERT here leaves only
    // this helper, and the calling test runs on.
    void Star(int32_t stars) {
        const auto& items = Window().GetContainer(StatefulUI::ContainerRole::Items)->container->instances;
        ASSERT_TRUE(items.data[stars - 1].Get()->GetButton(ButtonRole::ItemAction)->Button->Press());
        game.RunFrames(30);
    }
    // The parameters of the last "RateUs" event.
    nlohmann::json LastRating() {
        // Stays a JSON null when no such event was logged; at() on it then throws, so a missing
        // event fails the test instead of comparing equal to something.
        nlohmann::json found;
        for (const std::string& line : game.AnalyticsLines()) {
            // parse() throws on malformed text, so each analytics line has to be valid JSON, not
            // just the rating's.
            const nlohmann::json record = nlohmann::json::parse(line);
            if (record.value("name", "") == "RateUs")
                found = record["parameters"];
        }
        return found;
    }

    RateUsModel* model = nullptr;
};

TEST_F(RateUsTest, TheTriggerWaitsForOpenWindowsAndFiveStarsRateAtTheStorePage) {
    ui->Open("StoreView");
    game.RunFrames(30);
    Core::ExecuteProcess(*ctx, RateUsProcess{});
    game.RunFrames(30);
    EXPECT_FALSE(Shown()) << "waits while the store is open";
    ui->Close("StoreView", *ctx);
    game.RunFrames(30);
    ASSERT_TRUE(Shown());
    Star(5);
    EXPECT_TRUE(model->Rated());
    EXPECT_FALSE(Shown());
    // The parameter is keyed by the number of stars and its value is the opinion, which is empty
    // here because five stars skip the form.
    EXPECT_EQ(LastRating().at("5"), "");
    bool page = false;
    for (const std::string& line : game.Log().Texts(Engine::LogLevel::Info))
        page |= line.find(std::string(StorePageUrl)) != std::string::npos;
    EXPECT_TRUE(page) << "the store page is opened";

    Core::ExecuteProcess(*ctx, RateUsProcess{});
    game.RunFrames(30);
    EXPECT_FALSE(Shown()) << "never again once rated";
}

TEST_F(RateUsTest, ThePromptWaitsForTheFlowQueuedBehindItToEnd) {
    // A business reward queues the prompt, then its camera tour: the tour runs first.
    Core::ExecuteProcess(*ctx, RateUsProcess{});
    ::Orvane::Camera::FocusCameraProcess tour;
    tour.title = "New business unlocked!";
    Core::ExecuteProcess(*ctx, tour);
    // Enough game time for the tour to bring up its Focus window, which then waits for the button
    // press below.
    game.AdvanceSeconds(3.0);
    ASSERT_TRUE(ui->Get("Focus")->Opened) << "the tour is not held up by the prompt";
    EXPECT_FALSE(Shown());
    ASSERT_TRUE(ui->Get("Focus")->view->view->GetButton(ButtonRole::ItemAction)->Button->Press());
    game.AdvanceSeconds(3.0);
    EXPECT_FALSE(ui->Get("Focus")->Opened);
    EXPECT_TRUE(Shown()) << "the prompt asks once the tour is over";
}

TEST_F(RateUsTest, FewerStarsOpenTheFormAndTheOpinionIsSentAsEscapedJson) {
    Core::ExecuteProcess(*ctx, RateUsProcess{});
    game.RunFrames(30);
    ASSERT_TRUE(Shown());
    Star(4);
    // Four stars keep the window open and only change its state; nothing counts as rated until the
    // form is sent.
    EXPECT_EQ(StatefulUI::CaptureView(Window()).state(), "Active") << "the feedback form";
    EXPECT_FALSE(model->Rated());
    // Closed without sending, the prompt asks again at the next trigger, from the stars, and the same
    // star opens the form again.
    ASSERT_TRUE(Window().GetButton(ButtonRole::Close)->Button->Press());
    game.RunFrames(30);
    EXPECT_FALSE(Shown());
    Core::ExecuteProcess(*ctx, RateUsProcess{});
    game.RunFrames(30);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(StatefulUI::CaptureView(Window()).state(), "Default");
    Star(4);
    EXPECT_EQ(StatefulUI::CaptureView(Window()).state(), "Active");
    // Quotes, a backslash, braces and a line break: unescaped, several of these would break the
    // JSON string or split the one-line record.
    const std::string opinion = "Too \"hard\" \\ needs {more} guns\n";
    Engine::RichInputField* field =
        Window().GetTextInput(StatefulUI::TextInputRole::Opinion)->InputFieldRich.Get();
    // Raises the field's change event directly, in place of typing, so the text reaches whatever
    // listens to the field.
    field->onValueChanged.Invoke(opinion);
    ASSERT_TRUE(Window().GetButton(ButtonRole::Produce)->Button->Press());
    game.RunFrames(30);
    EXPECT_TRUE(model->Rated());
    EXPECT_FALSE(Shown());
    EXPECT_EQ(LastRating().at("4"), opinion) << "every line parses and the text comes back whole";
}

}  // namespace
}  // namespace Orvane::Features::RateUs
