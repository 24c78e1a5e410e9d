/*
 * Checks the binding between a model and a view in both directions. Rendering writes the model's
 * values into the texts, the slider and the list and listens to the model's onChange; a change
 * then rewrites the view, while the button and the slider write back into the model. Most tests
 * use the window that the fixture opens, and the last one builds a small view and source of its
 * own.
 */
#include "Game/UI/BindSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Context/GameContext.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"
#include "Features/UI/BindTestWindow.h"
#include "Features/UI/BootedUI.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUI/ViewBuilder.h"
#include "StatefulUI/ViewCapture.h"
#include "StatefulUISupport/StatefulComponentExtensions.h"

namespace Orvane::Features::UI {
namespace {

using StatefulUI::ButtonRole;
using StatefulUI::SliderRole;
using StatefulUI::TextRole;

// The booted game's bind test window, open.
class BindSourceTest : public Tests::BootedUI {
protected:
    void SetUp() override {
        Tests::BootedUI::SetUp();
        // A failed assertion in the base set-up returns from that function alone, so without this
        // check the lines below would go on with a null module.
        if (HasFatalFailure())
            return;
        ui->Open(TestPresenter::WindowKey, *ctx);
        presenter = ui->Get<TestPresenter>(TestPresenter::WindowKey);
        ASSERT_NE(presenter, nullptr);
        ASSERT_NE(presenter->target, nullptr);
    }
    void TearDown() override { ui->Close(TestPresenter::WindowKey, *ctx); }
    StatefulUI::StatefulComponent& View() { return *presenter->view->view; }
    StatefulUI::ViewCapture Shown() { return StatefulUI::CaptureView(View()); }
    std::vector<std::string> Levels() {
        std::vector<std::string> levels;
        // The capture is held in a local because the loop walks a container inside it; looping
        // over a member of the temporary directly could leave the loop with a destroyed capture.
        const StatefulUI::ViewCapture shown = Shown();
        for (const StatefulUI::ViewCapture& entry : shown.containers.at("Items"))
            levels.push_back(entry.texts.at("Value"));
        return levels;
    }
    Engine::Button& Button() { return *StatefulUISupport::GetButton(View(), ButtonRole::ItemAction)->Button; }
    Engine::Slider& Slider() { return *StatefulUISupport::GetSlider(View(), SliderRole::Progress)->Slider; }

    TestPresenter* presenter = nullptr;
};

// No frame is run between a change and its check, so the view has to be rewritten within the call
// that changes the value.
TEST_F(BindSourceTest, RenderingFillsTheViewAtOnceAndChangesRewriteIt) {
    EXPECT_EQ(Shown().texts.at("Ammo"), "5");
    EXPECT_FLOAT_EQ(Slider().value(), 0.5f);
    EXPECT_EQ(Levels(), (std::vector<std::string>{"1", "2"}));
    presenter->target->SetValue(42);
    EXPECT_EQ(Shown().texts.at("Ammo"), "42");
    // Moving the slider writes the source, which rewrites the view.
    Slider().SetValue(0.25f);
    EXPECT_FLOAT_EQ(presenter->target->progress, 0.25f);
    EXPECT_EQ(Shown().texts.at("Value"), std::to_string(0.25f));
}

// Rewriting the view must not add listeners again. If it did, the counts would grow with the three
// refreshes and one click would run its action several times.
TEST_F(BindSourceTest, RefreshesLeaveOneListenerOnTheButtonAndTheSlider) {
    presenter->target->SetValue(7);
    presenter->target->SetValue(8);
    presenter->bindSource->Refresh();
    EXPECT_EQ(Button().onClick.listenerCount(), 1u);
    EXPECT_EQ(Slider().onValueChanged.listenerCount(), 1u);
    EXPECT_EQ(presenter->target->onChange.Count(), 1u);
    Button().onClick.Invoke();
    // The click stores a number known here just by its range, 1 to 99, so the text is compared
    // with what the model now holds.
    const int32_t hp = presenter->target->hp;
    EXPECT_GE(hp, 1);
    EXPECT_LE(hp, 99);
    EXPECT_EQ(Shown().texts.at("Ammo"), std::to_string(hp));
}

TEST_F(BindSourceTest, OnlyTheSourceRenderedLastDrivesTheView) {
    TestBindSource first;
    presenter->bindSource->Render(*ctx, first, View());
    TestBindSource second;
    second.hp = 3;
    presenter->bindSource->Render(*ctx, second, View());
    // Rendering the second model must drop the listener on the first. Otherwise the 77 set below
    // would overwrite the 3 that the second model shows.
    EXPECT_EQ(first.onChange.Count(), 0u);
    first.SetValue(77);
    EXPECT_EQ(Shown().texts.at("Ammo"), "3");
    // An empty list empties the container.
    EXPECT_TRUE(Levels().empty());
    // Dispose ends the listening but leaves the view's contents alone, so the text stays at 3 when
    // the model moves to 9.
    presenter->bindSource->Dispose();
    second.SetValue(9);
    EXPECT_EQ(Shown().texts.at("Ammo"), "3");
    // Gives the window its own model back before TearDown closes it, since the two local models
    // are gone by then.
    presenter->bindSource->Render(*ctx, *presenter->target, View());
}

TEST_F(BindSourceTest, AStateTargetAppliesItsStateOnlyWhenTrue) {
    BindSource<TestBindSource> source;
    source.AddTarget(std::make_unique<StateBindTarget<TestBindSource>>(
        StatefulUI::StateRole::Active, [](TestBindSource& s) { return s.hp > 10; }));
    TestBindSource model;
    StatefulUI::ViewBuilder builder(*Engine::GameObject::Create("States", &View().transform()));
    builder.State(StatefulUI::StateRole::Active);
    builder.State(StatefulUI::StateRole::Default);
    StatefulUI::StatefulComponent& view = builder.view();
    // Set by hand so that there is something to preserve. While hp is not above 10 the target
    // applies nothing and Default survives the render; at 11 the condition holds and Active
    // replaces it.
    view.SetState(StatefulUI::StateRole::Default);
    source.Render(*ctx, model, view);
    EXPECT_EQ(StatefulUI::CaptureView(view).state(), "Default");
    model.SetValue(11);
    EXPECT_EQ(StatefulUI::CaptureView(view).state(), "Active");
}

}  // namespace
}  // namespace Orvane::Features::UI
