/*
 * Checks the behaviour buildings share, using a journal building that notes each callback: the
 * dressing for locked and unlocked, the HUD action offered while the player stands in the zone,
 * and the notices for coming on and going off screen. A state change redresses the building,
 * trigger calls lead to the zone callbacks and the HUD action bin, and the subsystem's update
 * drives the screen notices. Init has to come first, since a trigger call before it is ignored. A
 * state set without notify before Init plays the part of a loaded save.
 */
#include "Features/Buildings/BuildingCore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/GameObject.h"
#include "Features/Buildings/BuildingCoreSubsystem.h"
#include "Features/Buildings/BuildingsFixture.h"
#include "Support/WorldCanvasScene.h"

namespace Orvane::Features::Buildings {
namespace {

using Strings = std::vector<std::string>;

class BuildingCoreTest : public Tests::WorldCanvasScene {
protected:
    void SetUp() override {
        WorldCanvasScene::SetUp();
        player = Engine::GameObject::Create("Character");
        player->SetTag("Player");
        playerBody = player->AddComponent<Engine::BoxCollider>();
        // The passer-by has the same kind of collider but no "Player" tag, which is what lets a
        // test see whether the building filters who enters.
        stranger = Engine::GameObject::Create("Passer-by")->AddComponent<Engine::BoxCollider>();
    }

    // Asks the bin in the context and not the building, so it sees what the HUD would find there.
    // IndexOf gives a negative number when the action is absent.
    bool Offered(const BuildingCore& core) {
        return Core::IndexOf(ctx.GetBin<Game::UI::HUDAction*>(), core.hudAction.get()) >= 0;
    }

    Engine::GameObject* player = nullptr;
    Engine::BoxCollider* playerBody = nullptr;
    Engine::BoxCollider* stranger = nullptr;
};

TEST_F(BuildingCoreTest, DressesByStateAndAnimatesOnlyALiveUnlock) {
    auto& core = Tests::JournalBuilding::Create("House");
    core.Init(ctx);
    // turnOff holds what shows while the building is locked, turnOn what shows while it is
    // unlocked.
    EXPECT_TRUE(core.turnOff[0]->activeSelf());
    EXPECT_FALSE(core.turnOn[0]->activeSelf());
    EXPECT_EQ(core.stateChangeAnimation->playCount(), 0) << "no animation at Init";

    core.state.Value(true);
    EXPECT_FALSE(core.turnOff[0]->activeSelf());
    EXPECT_TRUE(core.turnOn[0]->activeSelf());
    EXPECT_EQ(core.stateChangeAnimation->playCount(), 1);

    core.state.Value(true);
    EXPECT_EQ(core.stateChangeAnimation->playCount(), 1) << "a repeated unlock plays nothing";
    // Locking again swaps the dressing back but leaves the play count at 1, since only the change
    // to unlocked is animated.
    core.state.Value(false);
    EXPECT_TRUE(core.turnOff[0]->activeSelf());
    EXPECT_EQ(core.stateChangeAnimation->playCount(), 1);

    auto& open = Tests::JournalBuilding::Create("Garage");
    open.state.SetWithoutNotify(true);
    open.Init(ctx);
    EXPECT_TRUE(open.turnOn[0]->activeSelf());
    EXPECT_EQ(open.stateChangeAnimation->playCount(), 0) << "unlocked when loaded is no live unlock";
}

TEST_F(BuildingCoreTest, OffersItsActionExactlyBetweenAnAcceptedEnterAndExit) {
    auto& core = Tests::JournalBuilding::Create("House");
    core.state.SetWithoutNotify(true);
    // The building is already unlocked and the body is the player's, so the missing Init is the
    // one reason left for the silence.
    core.OnTriggerEnter(*playerBody);
    EXPECT_TRUE(core.calls.empty()) << "nothing before Init";

    core.Init(ctx);
    core.OnTriggerEnter(*stranger);
    EXPECT_FALSE(Offered(core)) << "only the player counts";
    core.OnTriggerEnter(*playerBody);
    EXPECT_TRUE(Offered(core));
    EXPECT_TRUE(core.OffersHudAction());
    // Runs what a press of the HUD button runs; it has to arrive in OnBuildingEnter, the "enter"
    // between the two zone calls in the journal.
    core.hudAction->Action();
    core.OnTriggerExit(*stranger);
    EXPECT_TRUE(Offered(core));
    core.OnTriggerExit(*playerBody);
    EXPECT_FALSE(Offered(core));
    EXPECT_EQ(core.calls, (Strings{"zone in", "enter", "zone out"})) << "the HUD button enters the building";
}

TEST_F(BuildingCoreTest, ALockedBuildingOffersNothingAndUnlockingInsideWaitsForTheNextEnter) {
    auto& core = Tests::JournalBuilding::Create("House");
    core.Init(ctx);
    core.OnTriggerEnter(*playerBody);
    EXPECT_FALSE(Offered(core));
    core.state.Value(true);
    EXPECT_FALSE(Offered(core)) << "the player already stood inside";
    core.OnTriggerExit(*playerBody);
    core.OnTriggerEnter(*playerBody);
    EXPECT_TRUE(Offered(core));
    // The first enter came while the building was locked and left no entry. The exit came after
    // the unlock and did, so the journal opens with an "out" that has no "in" before it.
    EXPECT_EQ(core.calls, (Strings{"zone out", "zone in"}));
}

TEST_F(BuildingCoreTest, TheRealTriggerVolumeTellsTheBuilding) {
    auto& core = Tests::JournalBuilding::Create("House");
    auto* zone = core.gameObject().AddComponent<Engine::BoxCollider>();
    zone->isTrigger = true;
    // The building stands at the origin, so a zone 4 units wide reaches 2 units each way: (1, 0,
    // 1) is inside and (10, 0, 0) is well outside. Here the physics pass calls the building, where
    // the tests above call it by hand.
    zone->size = Engine::Vector3(4.0f);
    core.state.SetWithoutNotify(true);
    core.Init(ctx);
    player->transform().SetPosition({1.0f, 0.0f, 1.0f});
    Engine::Physics::UpdateTriggers();
    EXPECT_TRUE(Offered(core));
    player->transform().SetPosition({10.0f, 0.0f, 0.0f});
    Engine::Physics::UpdateTriggers();
    EXPECT_FALSE(Offered(core));
}

// The 200 x 100 screen's band leaves 10 px at the sides and 5 px at the top and bottom.
class OnScreenTest : public BuildingCoreTest {
protected:
    void SetUp() override {
        BuildingCoreTest::SetUp();
        subsystem.OnAwake(ctx);
    }
    void TearDown() override {
        subsystem.Dispose();
        BuildingCoreTest::TearDown();
    }
    Tests::JournalBuilding& Place(float x, float y) {
        auto& core = Tests::JournalBuilding::Create("Building");
        core.transform().SetPosition(AtViewport(x, y));
        // The subsystem is handed no building directly, only the context, so the building goes
        // into the bin there. The bin holds base pointers, hence the cast.
        Core::Add(ctx.GetBin<BuildingCore*>(), static_cast<BuildingCore*>(&core));
        core.Init(ctx);
        return core;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            subsystem.OnUpdate({});
    }

    BuildingCoreSubsystem subsystem;
};

TEST_F(OnScreenTest, ABuildingIsToldOnceWhenItComesIntoTheBandAndOnceWhenItLeaves) {
    PublishCamera();
    auto& core = Place(0.5f, 0.5f);
    Frames(3);
    EXPECT_EQ(core.calls, Strings{"on"});
    EXPECT_TRUE(core.visible);
    // The viewport runs from 0 to 1, so 1.2 lies past its right edge.
    core.transform().SetPosition(AtViewport(1.2f, 0.5f));
    Frames(3);
    EXPECT_EQ(core.calls, (Strings{"on", "off"}));
    EXPECT_FALSE(core.visible);
}

TEST_F(OnScreenTest, TheFivePercentLineIsOffScreenAndJustInsideIsOn) {
    PublishCamera();
    struct Case {
        float x, y;
        bool inside;
    };
    // On the 200 x 100 screen 0.05 is 10 px across or 5 px down, exactly on the line, and must
    // count as outside. 0.06 is 12 px or 6 px, just within the band.
    const Case cases[] = {
        {0.05f, 0.5f, false}, {0.95f, 0.5f, false}, {0.5f, 0.05f, false}, {0.5f, 0.95f, false},
        {0.06f, 0.5f, true},  {0.94f, 0.5f, true},  {0.5f, 0.06f, true},  {0.5f, 0.94f, true},
    };
    for (const Case& c : cases) {
        auto& core = Place(c.x, c.y);
        Frames(1);
        EXPECT_EQ(core.visible, c.inside) << c.x << ", " << c.y;
    }
}

TEST_F(OnScreenTest, WithoutACameraNoBuildingChangesAndBehindTheCameraStillCounts) {
    auto& core = Place(0.5f, 0.5f);
    Frames(2);
    EXPECT_TRUE(core.calls.empty());
    PublishCamera();
    auto& behind = Place(0.5f, 0.5f);
    // The building is moved before its first update, so the single "on" can only come from the
    // point behind the camera and not from the middle of the view where it was placed.
    behind.transform().SetPosition({0.0f, 0.0f, -10.0f});
    Frames(1);
    EXPECT_EQ(behind.calls, Strings{"on"}) << "depth is not tested";
}

}  // namespace
}  // namespace Orvane::Features::Buildings
