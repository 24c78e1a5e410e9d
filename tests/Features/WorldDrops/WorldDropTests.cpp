/*
 * Follows a world drop from its arc through its lifetime to its pick-up. The first tests step the
 * arc, the timers and the touch delay by hand with chosen times, so no real time passes. The later
 * ones use a booted game, where touching a dropped loot case opens its window, and the way that
 * window closes decides whether the drop stays. Throughout, a drop counts as lying in the world
 * while it is in the bin of drop views.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Core/Context/Bin.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Features/WorldDrops/WorldDropView.h"
#include "Core/Commands/IProcess.h"
#include "Core/Context/GameContext.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/LootCase/LootCasePresenter.h"
#include "Features/LootCase/LootCaseRepository.h"
#include "Game/UI/OpenWindow.h"
#include "Support/BootedGame.h"
#include "Support/GameHarness.h"
#include "Support/SceneFixture.h"

namespace Orvane::Features::WorldDrops {
namespace {

class WorldDropTest : public Tests::SceneTest {};

TEST_F(WorldDropTest, TheArcEndsOneUnitAsideAfterASecondAndNeverSinksBelowItsStart) {
    // Takes the start, the end and the gravity. At gets the elapsed seconds, which drive the
    // sideways move, and the fraction of the 1.5 second flight, which drives the height.
    DropArc arc{{2.0f, 0.0f, 3.0f}, {3.0f, 0.0f, 3.0f}, 9.81f};
    EXPECT_FLOAT_EQ(arc.At(0.0f, 0.0f).y, 0.0f);
    EXPECT_FLOAT_EQ(arc.At(0.5f, 1.0f / 3.0f).x, 2.5f);
    EXPECT_FLOAT_EQ(arc.At(1.0f, 2.0f / 3.0f).x, 3.0f);
    EXPECT_FLOAT_EQ(arc.At(1.4f, 0.9f).x, 3.0f) << "the sideways move is over after a second";
    // At the end of the flight the height is 10 - 9.81 / 2, about 5.1 above the start.
    EXPECT_NEAR(arc.At(1.5f, 1.0f).y, 10.0f - 9.81f / 2.0f, 1e-4f);
    // With a gravity of 40 the same formula gives 10 - 20 = -10, which the clamp raises to the
    // start height of 0.
    DropArc heavy{{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 40.0f};
    EXPECT_FLOAT_EQ(heavy.At(1.5f, 1.0f).y, 0.0f) << "clamped to the start height";
}

TEST_F(WorldDropTest, ADropGrantedSixtySecondsLandsAfterItsArcAndGoesAboutSixtyOneAndAHalfSecondsAfterTheKill) {
    Engine::GameObject* object = Engine::GameObject::Create("Drop");
    auto* view = object->AddComponent<WorldDropView>();
    view->Initialize();
    view->LifetimeDuration = view->MaxLifetimeDuration;
    view->StartAppear(0.0f, {1.0f, 0.0f, 0.0f}, 9.81f);
    Core::Bin<WorldDropView*> landed;
    constexpr float dt = 1.0f / 60.0f;
    float now = 0.0f;
    float landedAt = -1.0f;
    float goneAt = -1.0f;
    // Bounded at 70 simulated seconds, so a drop that never goes ends the loop with goneAt still
    // at -1 and fails the check below.
    for (int frame = 0; frame < 70 * 60 && goneAt < 0.0f; ++frame) {
        now += dt;
        if (view->StepAppear(now, dt)) {
            landedAt = now;
            EXPECT_TRUE(view->interactionAllowed);
            // The drop joins the bin only on landing. The timer sees nothing but the bin, so the
            // flight does not use up lifetime: 1.5 seconds in the air plus 60 on the ground make
            // 61.5.
            Core::Add(landed, view);
        }
        WorldDropTimerSystem::Tick(landed, nullptr, dt);
        // The bin is also empty before the landing, so an empty bin means "gone" only once
        // landedAt is set.
        if (landedAt >= 0.0f && landed.elems.length == 0)
            goneAt = now;
    }
    EXPECT_NEAR(landedAt, 1.5f, 2.0f * dt);
    EXPECT_NEAR(goneAt, 61.5f, 2.0f * dt);
}

TEST_F(WorldDropTest, ATouchedDropAsksForItsPickUpOnceItsDelayHasRun) {
    Engine::GameObject* object = Engine::GameObject::Create("Drop");
    auto* view = object->AddComponent<WorldDropView>();
    view->Initialize();
    // Time before the touch must not count. If these 5 seconds did, the 1.5 below would already
    // complete the delay.
    EXPECT_FALSE(view->StepInteraction(5.0f)) << "not touched";
    view->StartInteraction();
    EXPECT_FALSE(view->StepInteraction(1.5f));
    // The steps add up: 1.5 + 0.5 reaches the delay of 2 seconds.
    EXPECT_TRUE(view->StepInteraction(0.5f));
    EXPECT_FALSE(view->StepInteraction(1.0f)) << "asked once";
    view->ResetInteraction();
    view->StartInteraction();
    EXPECT_TRUE(view->StepInteraction(0.1f)) << "the delay is not reset: it has run out already";
}

}  // namespace
}  // namespace Orvane::Features::WorldDrops

namespace Orvane::Features::WorldDrops {
namespace {

// The booted game with a dropped golden case lying in the city as a landed, touched drop.
class WorldDropPickUpTest : public Tests::BootedGame {
protected:
    void SetUp() override {
        BootedGame::SetUp();
        config.key = "golden_loot_case";
        lootCase = &ctx->Find<LootCase::LootCaseRepository>()->CreateOrGet(config.key, config);
        // Marks the case as dropped, the state that must end only when its rewards have been
        // granted.
        lootCase->Drop(*ctx);
        drop = Engine::GameObject::Create("Drop")->AddComponent<WorldDropView>();
        drop->Initialize();
        drop->SetupLootCase(*ctx, config.key);
        drop->LifetimeDuration = drop->MaxLifetimeDuration;
        // Stands in for the landing, which in play puts the drop into this bin.
        Core::Add(ctx->GetBin<WorldDropView*>(), drop);
        drop->StartInteraction();
        WorldDropInteractCommand pickUp;
        pickUp.dropView = Engine::Handle<WorldDropView>(drop);
        Core::ExecuteProcess(*ctx, pickUp);
        // Gives the pick-up process a few frames to open the case's window before the tests look
        // for it.
        game->RunFrames(5);
    }
    LootCase::LootCasePresenter* Window() { return Game::UI::FindWindow<LootCase::LootCasePresenter>(*ctx); }
    // Compares the pointer only and never reads through it, so it can be asked after the drop has
    // gone.
    bool Lies() { return Core::IndexOf(ctx->GetBin<WorldDropView*>(), drop) >= 0; }

    LootCase::LootCaseConfig config;
    LootCase::LootCaseModel* lootCase = nullptr;
    WorldDropView* drop = nullptr;
};

TEST_F(WorldDropPickUpTest, ClosingTheCaseUnusedLeavesTheDropToBeTouchedAgain) {
    ASSERT_NE(Window(), nullptr);
    ASSERT_TRUE(Window()->Opened);
    Window()->CloseWithoutOpen();
    game->RunFrames(5);
    EXPECT_TRUE(Lies());
    // The flag has to be cleared, or the drop would lie there without reacting to another touch.
    EXPECT_FALSE(drop->IsInteracted);
    // The rewards already drawn stay with the case, so closing the window does not discard them.
    EXPECT_TRUE(lootCase->HasCachedRewards());
}

TEST_F(WorldDropPickUpTest, TheDropGoesOnlyOnceItsCaseWasGranted) {
    ASSERT_NE(Window(), nullptr);
    ASSERT_TRUE(Window()->Opened);
    // The advertisement's payout, then the window closes.
    lootCase->GiveRewards(*ctx);
    Window()->Close(*ctx);
    game->RunFrames(5);
    // From here on drop must not be dereferenced; the remaining check reads the case's model
    // instead.
    EXPECT_FALSE(Lies());
    EXPECT_FALSE(lootCase->IsDropped);
}

}  // namespace
}  // namespace Orvane::Features::WorldDrops
