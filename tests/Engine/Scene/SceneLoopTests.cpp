/*
 * Drives the loop pass by pass to show which components each pass reaches, and what happens when
 * hooks change the scene while a pass is running. Components must have been through
 * RunPendingStarts before an update pass calls them, and EndOfFrame carries out the queued
 * destruction. Further tests check that steady frames allocate nothing, that Shutdown empties
 * everything, and that an attached FrameDriver runs the same passes without calls from the test.
 */
#include "Engine/Scene/SceneLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/FrameDriver.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Handle.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Transform.h"
#include "Support/AllocationCounter.h"
#include "Support/SceneFixture.h"

using namespace Orvane::Engine;
using Strings = std::vector<std::string>;

namespace {

// Counts instead of writing to a journal: an increment allocates nothing, so the allocation test
// can use it.
class Ticker : public Component {
public:
    int updates = 0;
    int lateUpdates = 0;
    int fixedUpdates = 0;

protected:
    void Update() override { ++updates; }
    void LateUpdate() override { ++lateUpdates; }
    void FixedUpdate() override { ++fixedUpdates; }
};

// In its first Update: spawns a recorded object and disables the recorder on `victim`.
class Spawner : public Component {
public:
    Spawner(GameObject* victim, std::vector<std::string>& journal) : victim_(victim), journal_(journal) {}

protected:
    void Update() override {
        if (done_)
            return;
        // Without this flag each later frame would spawn another object and add entries to the
        // journal.
        done_ = true;
        GameObject::Create("Spawned")->AddComponent<Orvane::Tests::HookRecorder>("spawned", journal_);
        // The victim must be alive and carry a recorder, as neither result is checked.
        victim_->GetComponent<Orvane::Tests::HookRecorder>()->SetEnabled(false);
    }

private:
    Handle<GameObject> victim_;
    // Held by reference, so the journal must outlive the component.
    std::vector<std::string>& journal_;
    bool done_ = false;
};

class SceneLoopTest : public Orvane::Tests::SceneTest {};

TEST_F(SceneLoopTest, ChangesDuringAPassTakeEffectAtOnceAndStartsWaitForTheNextFrame) {
    GameObject* first = GameObject::Create("First");
    GameObject* second = GameObject::Create("Second");
    // Added before the victim's recorder on purpose: the order of joining decides who is updated
    // first.
    first->AddComponent<Spawner>(second, journal);
    Record(second, "victim");
    // Starts both components apart from the update, so that RunUpdate below is the Spawner's
    // first.
    SceneLoop::RunPendingStarts();
    Take();

    SceneLoop::RunUpdate();
    // The victim joined the update list after the spawner: disabled first, so it is skipped.
    EXPECT_EQ(Take(), (Strings{"spawned.Awake", "spawned.OnEnable", "victim.OnDisable"}));
    Frame();
    // The spawned object missed the running pass and now gets Start and Update in one frame; the
    // victim stays disabled and silent.
    EXPECT_EQ(Take(), (Strings{"spawned.Start", "spawned.Update"}));
}

TEST_F(SceneLoopTest, EachPassCallsItsHookOnlyForActiveEnabledStartedComponents) {
    Ticker* ticker = GameObject::Create()->AddComponent<Ticker>();
    // Leaves no trace in the counts: updates ends at 1 below, from the later call alone.
    SceneLoop::RunUpdate();  // not started yet
    SceneLoop::RunPendingStarts();
    SceneLoop::RunFixedUpdate();
    SceneLoop::RunFixedUpdate();
    SceneLoop::RunUpdate();
    SceneLoop::RunLateUpdate();
    EXPECT_EQ(ticker->fixedUpdates, 2);
    EXPECT_EQ(ticker->updates, 1);
    EXPECT_EQ(ticker->lateUpdates, 1);

    ticker->gameObject().SetActive(false);
    Frame();
    ticker->gameObject().SetActive(true);
    // The object is active again but the component is off, so the second frame skips it just as
    // the first did.
    ticker->SetEnabled(false);
    Frame();
    EXPECT_EQ(ticker->updates, 1);
}

TEST_F(SceneLoopTest, SteadyFramesAllocateNothing) {
    std::vector<Ticker*> tickers;
    GameObject* root = GameObject::Create("Root");
    for (int i = 0; i < 200; ++i)
        tickers.push_back(GameObject::Create("T", &root->transform())->AddComponent<Ticker>());
    Frame();
    // Churn once so the lists and the destroy queue reach their size.
    tickers[0]->gameObject().SetActive(false);
    Destroy(tickers[1]);
    Frame();
    tickers[0]->gameObject().SetActive(true);
    Frame();

    // Counting starts only here, after the setup and the churn.
    Orvane::Tests::AllocationScope allocations;
    for (int frame = 0; frame < 10; ++frame) {
        SceneLoop::RunFixedUpdate();
        Frame();
        // Switching a component and moving a parent of many children belong to a steady frame, so
        // they must not allocate either.
        tickers[2]->SetEnabled(frame % 2 == 0);
        root->transform().SetPosition({static_cast<float>(frame), 0, 0});
    }
    EXPECT_EQ(allocations.Count(), 0);
    // Three frames before the count and ten inside it.
    EXPECT_EQ(tickers[3]->updates, 13);
}

TEST_F(SceneLoopTest, ShutdownDestroysEverythingAndLeavesAFreshState) {
    GameObject* kept = GameObject::Create("Kept");
    Record(kept, "kept");
    kept->KeepAcrossLoads();
    Record(GameObject::Create("Plain"), "plain");
    const Handle<GameObject> keptHandle(kept);
    Take();

    SceneLoop::Shutdown();
    // The kept object was recorded first but goes last, after those of the ordinary scenes.
    EXPECT_EQ(Take(), (Strings{"plain.OnDisable", "plain.OnDestroy", "kept.OnDisable", "kept.OnDestroy"}));
    EXPECT_FALSE(keptHandle.IsAlive());
    Frame();
    EXPECT_TRUE(Take().empty());
    // The new object is the only root of its scene, so nothing from before the shutdown is left in
    // it.
    EXPECT_EQ(GameObject::Create()->scene()->rootCount(), 1);
}

}  // namespace

TEST_F(SceneLoopTest, TheFrameDriverRunsTheScenePassesOncePerFrame) {
    FrameDriver driver;
    SceneLoop::Attach(driver);
    GameObject* object = GameObject::Create("Object");
    Record(object, "o");
    // Covers LateUpdate, for which the recorder leaves no entry.
    Ticker* ticker = object->AddComponent<Ticker>();
    const Handle<GameObject> handle(object);

    driver.RunFrames(2);
    EXPECT_EQ(ticker->updates, 2);
    EXPECT_EQ(ticker->lateUpdates, 2);
    EXPECT_EQ(Take(), (Strings{"o.Awake", "o.OnEnable", "o.Start", "o.Update", "o.Update"}));

    Destroy(object);
    EXPECT_TRUE(handle.IsAlive());
    driver.RunFrame();
    EXPECT_FALSE(handle.IsAlive());
    // Destroyed between two frames, the object still gets the Update of the next one, as the flush
    // comes at its end.
    EXPECT_EQ(Take(), (Strings{"o.Update", "o.OnDisable", "o.OnDestroy"}));
}
