/*
 * Checks how the input subsystem turns the touch sticks into the input record that the rest of the
 * game reads. A test sets stick values by hand, calls OnUpdate and reads the record from the
 * context's bin. The order of the setup matters: the template is registered and built, the camera,
 * provider and record are put in the context, and then OnStart runs. Blocking is a static flag
 * shared by all tests, so the fixture resets it.
 */
#include "Features/Input/InputSubsystem.h"

#include <gtest/gtest.h>

#include "Core/Context/GameContext.h"
#include "Engine/Camera/Camera.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/Joystick.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Templates.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/Canvas.h"
#include "Features/BossesMap/BossArenaFacade.h"
#include "Support/SceneFixture.h"

namespace {

using namespace Orvane;
using Features::Input::InputData;
using Features::Input::InputProvider;
using Features::Input::InputSubsystem;

// The touch controls as the game builds them, one record for them, and the interface camera published
// before the subsystem starts.
class InputSubsystemTest : public Tests::SceneTest {
protected:
    void SetUp() override {
        // The template has to be registered under its name before Instantiate can build the
        // controls from it.
        Engine::Templates::Register(Features::Input::TouchControlsTemplate,
                                    &Features::Input::BuildTouchControls);
        provider = Engine::Templates::Instantiate(Features::Input::TouchControlsTemplate)
                       ->GetComponent<InputProvider>();
        uiCamera = Engine::GameObject::Create("UICamera")->AddComponent<Engine::Camera>();
        Core::Add(ctx.GetBin<Engine::Camera*>(), uiCamera);
        Core::Add(ctx.GetBin<InputProvider*>(), provider);
        // Forget drops the task without waiting for it, and the tests read the record soon after,
        // so they rely on Provide having added it by the time it returns.
        Engine::Forget(dataProvider.Provide(ctx));
        // Runs last, because the start takes the camera and the touch controls from the bins
        // filled above.
        subsystem.OnStart(ctx);
    }
    void TearDown() override {
        // The flag outlives the fixture; a test that ended while frozen would leave the sticks
        // blocked for the next one.
        InputSubsystem::Blocked() = false;
        dataProvider.Dispose(ctx);
        Core::Dispose(ctx.GetBin<InputProvider*>());
        Tests::SceneTest::TearDown();
    }

    // Returns a reference to the first record in the bin, so each call sees what the latest
    // OnUpdate wrote. It does not check for an empty bin.
    const InputData& Record() { return ctx.GetBin<InputData>().elems.data[0]; }

    Core::GameContext ctx;
    InputProvider* provider = nullptr;
    Engine::Camera* uiCamera = nullptr;
    Features::Input::InputDataProvider dataProvider;
    InputSubsystem subsystem;
};

TEST_F(InputSubsystemTest, StartGivesTheFirstCameraToTheTouchCanvasAndTheSteeringSticks) {
    ASSERT_NE(provider->canvas, nullptr);
    EXPECT_EQ(provider->canvas->worldCamera, uiCamera);
    EXPECT_TRUE(provider->canvas->enabled());
    EXPECT_EQ(provider->movementJoystick->camera(), uiCamera);
    EXPECT_EQ(provider->aimJoystick->camera(), uiCamera);
    // The grenade stick is not a steering stick, and the start leaves its camera unset.
    EXPECT_EQ(provider->grenade->camera(), nullptr);
    // Scripts and the window find the sticks by their objects' names.
    EXPECT_EQ(Engine::Input::FindJoystick(Features::Input::MovementJoystickName), provider->movementJoystick);
    EXPECT_EQ(Engine::Input::FindJoystick(Features::Input::AimJoystickName), provider->aimJoystick);
}

TEST_F(InputSubsystemTest, SticksBecomeFlatVectorsWithTheirFlags) {
    provider->movementJoystick->SetInput({0.6f, 0.0f});
    subsystem.OnUpdate({});
    // The stick's x goes to the vector's x and its y to the vector's z, so the vector's y stays 0;
    // the aim stick below shows the z part.
    EXPECT_FLOAT_EQ(Record().velocity.x, 0.6f);
    EXPECT_FLOAT_EQ(Record().velocity.y, 0.0f);
    EXPECT_TRUE(Record().isMoving);
    EXPECT_TRUE(Record().isMovingByPlayer);
    EXPECT_FALSE(Record().isAiming);

    provider->movementJoystick->SetInput({0.0f, 0.0f});
    // Snapping applies to x alone: 0.7 becomes 1, while -0.2 passes unchanged into z.
    provider->aimJoystick->SetSnapX(true);
    provider->aimJoystick->SetInput({0.7f, -0.2f});
    subsystem.OnUpdate({});
    EXPECT_FLOAT_EQ(Record().aimDirection.x, 1.0f);
    EXPECT_FLOAT_EQ(Record().aimDirection.z, -0.2f);
    EXPECT_TRUE(Record().isAiming);
    EXPECT_FALSE(Record().isMoving);

    // The grenade stick steers nothing here.
    provider->aimJoystick->SetInput({0.0f, 0.0f});
    provider->grenade->SetInput({1.0f, 0.0f});
    subsystem.OnUpdate({});
    EXPECT_FALSE(Record().isAiming);
    EXPECT_FALSE(Record().isMoving);
}

// The boss arena's freeze is what blocks the sticks in play.
TEST_F(InputSubsystemTest, WhileTheBossArenaFreezesHeldSticksGiveZeroVectorsAndNoFlags) {
    // Both sticks are set once and stay held through the test, so the values come back after the
    // freeze without new input.
    provider->movementJoystick->SetInput({0.5f, 0.5f});
    provider->aimJoystick->SetInput({-0.5f, 0.5f});
    Features::BossesMap::BossArenaFacade::SetFreezeBossAndPlayer(ctx, true);
    EXPECT_TRUE(InputSubsystem::Blocked());
    // The update still runs while blocked and overwrites the record with zeros, so no movement
    // from before the freeze remains in it.
    subsystem.OnUpdate({});
    EXPECT_EQ(Record().velocity, Engine::Vector3(0.0f));
    EXPECT_EQ(Record().aimDirection, Engine::Vector3(0.0f));
    EXPECT_FALSE(Record().isAiming);
    EXPECT_FALSE(Record().isMoving);
    EXPECT_FALSE(Record().isMovingByPlayer);

    Features::BossesMap::BossArenaFacade::SetFreezeBossAndPlayer(ctx, false);
    subsystem.OnUpdate({});
    EXPECT_TRUE(Record().isMoving);
    EXPECT_TRUE(Record().isAiming);
}

// Without a published camera the canvas stays off and the sticks are read all the same.
TEST(InputSubsystemWithoutCameraTest, LeavesTheCanvasOffAndStillReadsTheSticks) {
    // A plain test without the fixture, because the fixture's setup publishes a camera.
    Core::GameContext ctx;
    Engine::Templates::Register(Features::Input::TouchControlsTemplate, &Features::Input::BuildTouchControls);
    auto* provider =
        Engine::Templates::Instantiate(Features::Input::TouchControlsTemplate)->GetComponent<InputProvider>();
    Core::Add(ctx.GetBin<InputProvider*>(), provider);
    Features::Input::InputDataProvider data;
    Engine::Forget(data.Provide(ctx));
    InputSubsystem subsystem;
    subsystem.OnStart(ctx);
    EXPECT_FALSE(provider->canvas->enabled());
    EXPECT_EQ(provider->canvas->worldCamera, nullptr);
    // Pushed straight up, with x at 0, the stick still counts as moving.
    provider->movementJoystick->SetInput({0.0f, 1.0f});
    subsystem.OnUpdate({});
    EXPECT_TRUE(ctx.GetBin<InputData>().elems.data[0].isMoving);
    data.Dispose(ctx);
}

}  // namespace
