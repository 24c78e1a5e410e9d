#include <gtest/gtest.h>

#include "Core/Context/Bin.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Features/WorldDrops/WorldDropView.h"
#include "Support/SceneFixture.h"

namespace Orvane::Features::WorldDrops {
namespace {

class WorldDropTest : public Tests::SceneTest {};

TEST_F(WorldDropTest, TheArcEndsOneUnitAsideAfterASecondAndNeverSinksBelowItsStart) {
    DropArc arc{{2.0f, 0.0f, 3.0f}, {3.0f, 0.0f, 3.0f}, 9.81f};
    EXPECT_FLOAT_EQ(arc.At(0.0f, 0.0f).y, 0.0f);
    EXPECT_FLOAT_EQ(arc.At(0.5f, 1.0f / 3.0f).x, 2.5f);
    EXPECT_FLOAT_EQ(arc.At(1.0f, 2.0f / 3.0f).x, 3.0f);
    EXPECT_FLOAT_EQ(arc.At(1.4f, 0.9f).x, 3.0f) << "the sideways move is over after a second";
    EXPECT_NEAR(arc.At(1.5f, 1.0f).y, 10.0f - 9.81f / 2.0f, 1e-4f);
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
    for (int frame = 0; frame < 70 * 60 && goneAt < 0.0f; ++frame) {
        now += dt;
        if (view->StepAppear(now, dt)) {
            landedAt = now;
            EXPECT_TRUE(view->interactionAllowed);
            Core::Add(landed, view);
        }
        WorldDropTimerSystem::Tick(landed, nullptr, dt);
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
    EXPECT_FALSE(view->StepInteraction(5.0f)) << "not touched";
    view->StartInteraction();
    EXPECT_FALSE(view->StepInteraction(1.5f));
    EXPECT_TRUE(view->StepInteraction(0.5f));
    EXPECT_FALSE(view->StepInteraction(1.0f)) << "asked once";
    view->ResetInteraction();
    view->StartInteraction();
    EXPECT_TRUE(view->StepInteraction(0.1f)) << "the delay is not reset: it has run out already";
}

}  // namespace
}  // namespace Orvane::Features::WorldDrops
