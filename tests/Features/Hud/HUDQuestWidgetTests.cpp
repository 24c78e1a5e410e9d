/*
 * Checks the display's quest widget through a booted interface: fake quests go into the context's
 * bin, the window opens, and the tests read back the title, description and toggles on screen.
 * FakeQuest and its QuestWidgetSource specialization supply what the widget reads and count the
 * description reads. The fixture closes the window and puts a widget over FakeQuest in the
 * presenter's place for it, so a test has to add its quests and open the window itself.
 */
#include "Features/Hud/HUDQuestWidget.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Core/Context/Bin.h"
#include "Core/Context/Var.h"
#include "Features/Hud/HUDPresenter.h"
#include "Features/UI/BootedUI.h"
#include "StatefulUI/ContainerView.h"
#include "StatefulUI/ViewCapture.h"

namespace Orvane::Features::Hud {

// The display is built of the window kit throughout.
using namespace UI;
namespace {

// A quest as the widget reads it; its description names its progress so a redraw shows.
struct FakeQuest {
    std::string name;
    Core::Var<double> progress;
    Core::Var<int32_t> step;
    // Goes up with each Description call, so the tests compare it before and after a change
    // instead of expecting a fixed number.
    int32_t shown = 0;
};

}  // namespace

// Stands outside the unnamed namespace because a specialization has to be declared in a namespace
// that encloses its template, and before the fixture first instantiates the widget.
template <>
struct QuestWidgetSource<FakeQuest> {
    static Core::ISubscribable<double>& Progress(FakeQuest& q) { return q.progress; }
    static Core::ISubscribable<int32_t>& Step(FakeQuest& q) { return q.step; }
    static std::string Icon(const FakeQuest&) { return {}; }
    static std::string Name(const FakeQuest& q) { return q.name; }
    static std::string Description(FakeQuest& q) {
        ++q.shown;
        // The cast cuts the fraction off: step 1 and progress 2.0 of FIRST read "FIRST_1_2".
        return q.name + "_" + std::to_string(q.step.Value()) + "_" + std::to_string(int(q.progress.Value()));
    }
};

namespace {

using StatefulUI::StatefulComponent;

class HUDQuestWidgetTest : public Tests::BootedUI {
protected:
    void SetUp() override {
        BootedUI::SetUp();
        hud = ui->Get<HUDPresenter>(HUDPresenter::WindowKey);
        ASSERT_NE(hud, nullptr);
        // The start-up opened the display with the game's own quests; the tests open it with theirs.
        ui->Close(HUDPresenter::WindowKey, *ctx);
        game.AdvanceSeconds(0.5);
        // The assignment destroys the widget the presenter held. The presenter owns the new one,
        // and the raw pointer below stays good only as long as it does.
        hud->questWidget = std::make_unique<HUDQuestWidget<FakeQuest>>();
        widget = static_cast<HUDQuestWidget<FakeQuest>*>(hud->questWidget.get());
    }
    StatefulComponent& Widget() {
        return *hud->view->view->GetInnerComponent(StatefulUI::InnerComponentRole::QuestWidget);
    }
    std::string Title() { return Widget().GetText(StatefulUI::TextRole::Title)->Identificator; }
    std::string Description() { return Widget().GetText(StatefulUI::TextRole::Description)->Identificator; }
    // Takes a new capture on each call, so states read after a press are current; the result is in
    // the order of the container's items.
    std::vector<std::string> ToggleStates() {
        std::vector<std::string> states;
        const StatefulUI::ViewCapture capture = StatefulUI::CaptureView(Widget());
        for (const auto& item : capture.containers.at("Items"))
            states.push_back(item.state());
        return states;
    }
    // The index counts from 0 in the order of the shown quests and must be below their number, as
    // it goes straight into the array.
    void PressToggle(int32_t index) {
        StatefulUI::ContainerReference* items = Widget().GetContainer(StatefulUI::ContainerRole::Items);
        ASSERT_TRUE(items->container->instances.data[index]
                        ->GetButton(StatefulUI::ButtonRole::ItemAction)
                        ->Button->Press());
    }

    HUDPresenter* hud = nullptr;
    HUDQuestWidget<FakeQuest>* widget = nullptr;
    FakeQuest first{"FIRST"}, second{"SECOND"};
};

TEST_F(HUDQuestWidgetTest, TheWidgetShowsTheFirstQuestAndATogglePicksAnotherUntilTheFirstChanges) {
    Core::Bin<FakeQuest*>& quests = ctx->GetBin<FakeQuest*>();
    Core::Add(quests, &first);
    Core::Add(quests, &second);
    ui->Open(HUDPresenter::WindowKey);
    EXPECT_EQ(Title(), "FIRST");
    EXPECT_EQ(Description(), "FIRST_0_0");
    EXPECT_EQ(ToggleStates(), (std::vector<std::string>{"Active", "Inactive"}));

    PressToggle(1);
    EXPECT_EQ(Title(), "SECOND");
    EXPECT_EQ(ToggleStates(), (std::vector<std::string>{"Inactive", "Active"}));
    // The second quest is the selected one here, yet its progress has no effect on the selection.
    second.progress.Value(5.0);
    EXPECT_EQ(Title(), "SECOND") << "only the first quest is followed";

    // A change of the first quest also takes the selection back: the description is FIRST's again
    // although SECOND was picked.
    first.progress.Value(2.0);
    EXPECT_EQ(Description(), "FIRST_0_2");
    first.step.Value(1);
    EXPECT_EQ(Description(), "FIRST_1_2");
}

TEST_F(HUDQuestWidgetTest, ARefillEndsTheFormerFirstQuestsSubscriptionsAndDisposingEndsTheRest) {
    Core::Bin<FakeQuest*>& quests = ctx->GetBin<FakeQuest*>();
    Core::Add(quests, &first);
    ui->Open(HUDPresenter::WindowKey);
    // Refills: the second quest comes, the first is completed, the second now leads.
    Core::Add(quests, &second);
    Core::Remove(quests, &first);
    // One subscription is to the leading quest's progress and one to its step.
    EXPECT_EQ(widget->questSub.size(), 2u) << "two subscriptions, whatever the number of refills";
    EXPECT_EQ(Title(), "SECOND");

    // The title would read SECOND even after a needless redraw, so the count of description reads
    // is what tells.
    const int32_t before = first.shown;
    first.progress.Value(7.0);
    first.step.Value(3);
    EXPECT_EQ(first.shown, before) << "a quest that left the widget no longer redraws it";
    EXPECT_EQ(Title(), "SECOND");

    // The quests emptied: the widget keeps what it showed.
    Core::Remove(quests, &second);
    EXPECT_EQ(Title(), "SECOND");
    EXPECT_TRUE(widget->questSub.empty());

    // The quest comes back so that the widget has one to let go of when it is disposed.
    Core::Add(quests, &second);
    hud->Dispose();
    const int32_t shown = second.shown;
    second.progress.Value(9.0);
    // Disposal is tried from both sides: a change within a quest, then a change of the bin.
    Core::Add(quests, &first);
    EXPECT_EQ(second.shown, shown) << "after disposal nothing redraws the widget";
    EXPECT_EQ(Title(), "SECOND");
    Core::Clear(quests);
}

}  // namespace
}  // namespace Orvane::Features::Hud
