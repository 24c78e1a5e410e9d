/*
 * Runs the loading bar one fixed frame at a time and checks its value, its text and whether its
 * window is shown. The fixture ties the scene loop to its own frame driver, so the bar's progress
 * follows the frames a test runs. Tests announce a number of tasks, report progress, then use the
 * frame count to work out where the bar must be.
 */
#include <gtest/gtest.h>

#include "Engine/FrameDriver.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneLoop.h"
#include "Features/Initializing/LoadingPresenter.h"

using namespace Orvane;
using Features::Initializing::LoadingPresenter;

namespace {

class LoadingPresenterTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::SceneLoop::Attach(driver);
        driver.SetFrameStep(1.0f / 60.0f);
        presenter = Engine::GameObject::Create("Loading")->AddComponent<LoadingPresenter>();
    }
    // GoogleTest calls this before the fixture is destroyed, so the loop shuts down while the
    // driver it was attached to still exists.
    void TearDown() override { Engine::SceneLoop::Shutdown(); }

    // Travel of the bar in one frame; the 60 must match the frame step set in SetUp. 25% after 20
    // frames makes a step 0.0125, so a full bar takes about 80 frames.
    static constexpr float Step = LoadingPresenter::Speed / 60.0f;
    Engine::FrameDriver driver;
    LoadingPresenter* presenter = nullptr;
};

TEST_F(LoadingPresenterTest, RisesAtThreeQuartersOfTheBarPerSecondAndWaitsAtTheReportedShare) {
    presenter->SetTasksAmount(4);
    EXPECT_EQ(presenter->tmp, "0%");
    presenter->UpdateCompletedTasks(2);
    driver.RunFrames(20);
    EXPECT_NEAR(presenter->currentValue, 20 * Step, 1e-4);
    EXPECT_EQ(presenter->tmp, "25%");
    EXPECT_FLOAT_EQ(presenter->slider, presenter->currentValue);

    // Two tasks of four give a share of 0.5, about 40 steps in all, so most of these frames find
    // the bar waiting.
    driver.RunFrames(120);
    EXPECT_GE(presenter->currentValue, 0.5f);
    EXPECT_LT(presenter->currentValue, 0.5f + Step + 1e-4f);
    EXPECT_FALSE(presenter->Completed());
    EXPECT_TRUE(presenter->gameObject().activeSelf());
}

TEST_F(LoadingPresenterTest, MoreTasksThanAnnouncedStopTheBarAtTheEnd) {
    presenter->SetTasksAmount(2);
    presenter->UpdateCompletedTasks(5);
    driver.RunFrames(200);
    EXPECT_GE(presenter->currentValue, 1.0f);
    EXPECT_LT(presenter->currentValue, 1.0f + Step);
    // The last step may pass the end by a little; the text never shows more than the whole.
    EXPECT_EQ(presenter->tmp, "100%");
}

TEST_F(LoadingPresenterTest, CompleteLoadingHidesTheWindowAtTheNextFrameNotAtOnce) {
    presenter->SetTasksAmount(10);
    presenter->CompleteLoading();
    EXPECT_FALSE(presenter->Completed());
    EXPECT_EQ(presenter->completedTasks, 10);
    driver.RunFrame();
    EXPECT_TRUE(presenter->Completed());
    EXPECT_FALSE(presenter->gameObject().activeSelf());
    EXPECT_EQ(driver.PendingWaitCount(), 0u);

    // A new loading shows the window again.
    presenter->SetTasksAmount(3);
    EXPECT_FALSE(presenter->Completed());
    EXPECT_TRUE(presenter->gameObject().activeSelf());
}

TEST_F(LoadingPresenterTest, NoTasksAnnouncedAndNoneReportedLeaveTheBarStill) {
    presenter->SetTasksAmount(0);
    driver.RunFrames(30);
    EXPECT_EQ(presenter->currentValue, 0.0f);
    EXPECT_EQ(presenter->tmp, "0%");
    presenter->UpdateCompletedTasks(1);  // an infinite share fills the bar
    driver.RunFrames(100);
    EXPECT_GE(presenter->currentValue, 1.0f);
}

TEST_F(LoadingPresenterTest, ASecondLoadingEndsTheFirstLoop) {
    presenter->SetTasksAmount(1);
    presenter->UpdateCompletedTasks(1);
    // Eleven frames leave the first loop far from the end of the bar, so it is still running when
    // the second loading starts.
    driver.RunFrames(11);
    presenter->SetTasksAmount(1);
    presenter->UpdateCompletedTasks(1);
    driver.RunFrames(11);
    // One loop moves the bar: eleven steps since the restart, not twice as many.
    EXPECT_NEAR(presenter->currentValue, 11 * Step, 1e-4);
}

}  // namespace
