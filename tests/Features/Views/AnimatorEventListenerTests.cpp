/*
 * Checks that the listener hands its event and warning switches to an animator when its object
 * wakes. The object is kept inactive during set-up, so the animator's own defaults can be seen
 * first and the change tied to activation.
 */
#include "Features/Views/Private/AnimatorEventListener.h"

#include <gtest/gtest.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/GameObject.h"
#include "Support/LogCapture.h"
#include "Support/SceneFixture.h"

namespace Orvane::Features::Views {
namespace {

class AnimatorEventListenerTest : public Tests::SceneTest {};

TEST_F(AnimatorEventListenerTest, CopiesItsSwitchesOntoTheAnimatorAsItsObjectWakes) {
    Engine::GameObject* character = Engine::GameObject::Create("Character");
    character->SetActive(false);
    auto* animator = character->AddComponent<Engine::Animator>();
    auto* listener = character->AddComponent<AnimatorEventListener>();
    // Called by hand to fill in the missing animator reference before waking.
    listener->OnValidate();
    EXPECT_EQ(listener->animator, animator) << "an empty animator becomes the object's own";
    EXPECT_TRUE(animator->fireEvents());
    EXPECT_TRUE(animator->logWarnings());

    character->SetActive(true);
    EXPECT_FALSE(animator->fireEvents());
    EXPECT_FALSE(animator->logWarnings());
    Tests::LogCapture log;
    animator->SetBool("Undeclared", true);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0u) << "warnings are off";
    // Turning warnings back on proves that the silence came from the switch and not from the
    // parameter being accepted.
    animator->SetLogWarnings(true);
    animator->SetBool("Undeclared", true);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u);
}

}  // namespace
}  // namespace Orvane::Features::Views
