#include "Features/Input/InputSubsystem.h"

#include <gtest/gtest.h>

#include "Core/Context/GameContext.h"
#include "Engine/Input/Joystick.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Tasks/Task.h"

namespace {

using namespace Orvane;
using Features::Input::InputData;
using Features::Input::InputProvider;
using Features::Input::InputSubsystem;

// One provider feeding one record, the subsystem started over them.
class InputSubsystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        provider.movementJoystick = Engine::GameObject::Create("Move")->AddComponent<Engine::Joystick>();
        provider.aimJoystick = Engine::GameObject::Create("Aim")->AddComponent<Engine::Joystick>();
        Core::Add(ctx.GetBin<InputProvider*>(), &provider);
        Engine::Forget(dataProvider.Provide(ctx));
        subsystem.OnStart(ctx);
    }
    void TearDown() override {
        InputSubsystem::Blocked() = false;
        dataProvider.Dispose(ctx);
        Core::Dispose(ctx.GetBin<InputProvider*>());
    }

    const InputData& Record() { return ctx.GetBin<InputData>().elems.data[0]; }

    Core::GameContext ctx;
    InputProvider provider;
    Features::Input::InputDataProvider dataProvider;
    InputSubsystem subsystem;
};

TEST_F(InputSubsystemTest, SticksBecomeFlatVectorsWithTheirFlags) {
    provider.movementJoystick->SetInput({0.6f, 0.0f});
    subsystem.OnUpdate({});
    EXPECT_FLOAT_EQ(Record().velocity.x, 0.6f);
    EXPECT_FLOAT_EQ(Record().velocity.y, 0.0f);
    EXPECT_TRUE(Record().isMoving);
    EXPECT_TRUE(Record().isMovingByPlayer);
    EXPECT_FALSE(Record().isAiming);

    provider.movementJoystick->SetInput({0.0f, 0.0f});
    provider.aimJoystick->SetSnapX(true);
    provider.aimJoystick->SetInput({0.7f, -0.2f});
    subsystem.OnUpdate({});
    EXPECT_FLOAT_EQ(Record().aimDirection.x, 1.0f);
    EXPECT_FLOAT_EQ(Record().aimDirection.z, -0.2f);
    EXPECT_TRUE(Record().isAiming);
    EXPECT_FALSE(Record().isMoving);
}

TEST_F(InputSubsystemTest, WhileBlockedHeldSticksGiveZeroVectorsAndNoFlags) {
    provider.movementJoystick->SetInput({0.5f, 0.5f});
    provider.aimJoystick->SetInput({-0.5f, 0.5f});
    InputSubsystem::Blocked() = true;
    subsystem.OnUpdate({});
    EXPECT_EQ(Record().velocity, Engine::Vector3(0.0f));
    EXPECT_EQ(Record().aimDirection, Engine::Vector3(0.0f));
    EXPECT_FALSE(Record().isAiming);
    EXPECT_FALSE(Record().isMoving);
    EXPECT_FALSE(Record().isMovingByPlayer);

    InputSubsystem::Blocked() = false;
    subsystem.OnUpdate({});
    EXPECT_TRUE(Record().isMoving);
}

}  // namespace
