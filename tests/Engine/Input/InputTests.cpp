/*
 * Checks how a joystick turns raw input into a direction and how Input answers for keys, touch and
 * sticks. Sticks are components on game objects in the test scene, and Input finds them by the
 * object's name. Key presses are judged against the global frame count, which a test advances by
 * hand because no frame loop runs here.
 */
#include "Engine/Input/Input.h"

#include <gtest/gtest.h>

#include "Engine/Input/Joystick.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Time.h"
#include "Support/SceneFixture.h"

using namespace Orvane::Engine;

namespace {

class InputTest : public Orvane::Tests::SceneTest {
protected:
    // The name goes to the game object, and FindJoystick looks a stick up by it.
    static Joystick* Stick(const char* name = "Stick") {
        return GameObject::Create(name)->AddComponent<Joystick>();
    }
};

TEST_F(InputTest, SnappedAxesPointInEightDirections) {
    Joystick* stick = Stick();
    stick->SetSnapX(true);
    stick->SetSnapY(true);
    struct Case {
        Vector2 input;
        Vector2 snapped;
    };
    // With both axes snapping, the input goes to the nearest of eight directions, whatever its
    // length. Straight up gives way to the diagonal where x / y passes tan 22.5°, about 0.414:
    // 0.38 / 0.92 is 0.413 and 0.39 / 0.92 is 0.424.
    const Case cases[] = {
        {{0, 0}, {0, 0}},         {{0.3f, 0}, {1, 0}},         {{-0.9f, 0.1f}, {-1, 0}},
        {{0.5f, 0.5f}, {1, 1}},   {{-0.2f, -0.25f}, {-1, -1}}, {{0.1f, 0.9f}, {0, 1}},
        {{0.38f, 0.92f}, {0, 1}},  // just inside 22.5° of straight up
        {{0.39f, 0.92f}, {1, 1}},  // just beyond it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.input.x << ", " << c.input.y);
        stick->SetInput(c.input);
        EXPECT_EQ(stick->Direction(), c.snapped);
    }
}

TEST_F(InputTest, EachAxisSnapsOnItsOwnAndInputIsCutToLengthOne) {
    Joystick* stick = Stick();
    stick->SetSnapX(true);
    stick->SetInput({0.5f, 0.25f});
    // Only x is pushed to full deflection; y passes through as it was given.
    EXPECT_EQ(stick->Direction(), Vector2(1.0f, 0.25f));
    stick->SetSnapX(false);
    // The length is 5, so the input is scaled to (0.6, 0.8) and keeps its angle.
    stick->SetInput({3, 4});
    EXPECT_FLOAT_EQ(stick->Horizontal(), 0.6f);
    EXPECT_FLOAT_EQ(stick->Vertical(), 0.8f);
    // One component that is not a number clears the whole input, the valid y included.
    stick->SetInput({std::nanf(""), 1});
    EXPECT_EQ(stick->input(), Vector2(0.0f));
}

TEST_F(InputTest, KeysAreDownOnlyInTheFrameTheyWentDown) {
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    Input::SetKey(KeyCode::A, true);
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    // Stands for the next frame; the press recorded in the previous one no longer counts as going
    // down.
    ++Time::Mutable().frameCount;
    Input::SetKey(KeyCode::A, true);  // still held: not down again
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
    EXPECT_FALSE(Input::GetKey(KeyCode::S));
    Input::SetKey(KeyCode::A, false);
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_FALSE(Input::GetKey(KeyCode::Count));
}

TEST_F(InputTest, ResetReleasesKeysTouchAndSticks) {
    Joystick* move = Stick("Move");
    Joystick* aim = Stick("Aim");
    EXPECT_EQ(Input::FindJoystick("Aim"), aim);
    EXPECT_EQ(Input::FindJoystick("Grenade"), nullptr);
    move->SetInput({1, 0});
    aim->SetInput({0, -1});
    Input::SetKey(KeyCode::D, true);
    Input::SetPrimaryTouchPressed(true);
    EXPECT_TRUE(Input::primaryTouchPressed());
    ResetInput();
    EXPECT_EQ(move->Direction(), Vector2(0.0f));
    EXPECT_EQ(aim->Direction(), Vector2(0.0f));
    EXPECT_FALSE(Input::GetKey(KeyCode::D));
    EXPECT_FALSE(Input::primaryTouchPressed());
    // The component still exists, but a stick on an inactive object is not found.
    aim->gameObject().SetActive(false);
    EXPECT_EQ(Input::FindJoystick("Aim"), nullptr);
}

}  // namespace
