/*
 * Drives a TimeController component through simulated keys and whole scene frames, and reads the
 * effect from the global time scale. Keys and time scale are both global, so the teardown releases
 * the keys and restores the scale before the scene itself is taken down.
 */
#include "Features/SlowMotion/TimeController.h"

#include <gtest/gtest.h>

#include "Engine/Input/Input.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Time.h"
#include "Support/SceneFixture.h"

namespace {

using namespace Orvane;
using Engine::KeyCode;

class TimeControllerTest : public Tests::SceneTest {
protected:
    void SetUp() override {
        Engine::Time::SetTimeScale(1.0f);
        Engine::GameObject::Create("Time")->AddComponent<Features::SlowMotion::TimeController>();
    }
    void TearDown() override {
        for (const KeyCode key : {KeyCode::A, KeyCode::S, KeyCode::D})
            Engine::Input::SetKey(key, false);
        Engine::Time::SetTimeScale(1.0f);
        SceneTest::TearDown();
    }
};

TEST_F(TimeControllerTest, KeysSlowDownSpeedUpAndResetTimeInThatOrder) {
    Engine::Input::SetKey(KeyCode::A, true);
    Frame();
    Frame();
    // A held key acts once a frame in steps of 0.01, so two frames give 1 - 2 * 0.01 = 0.98.
    EXPECT_NEAR(Engine::Time::timeScale(), 0.98f, 1e-5f);
    Engine::Input::SetKey(KeyCode::A, false);
    Engine::Input::SetKey(KeyCode::S, true);
    Frame();
    EXPECT_NEAR(Engine::Time::timeScale(), 0.99f, 1e-5f);
    // D is read last, so it wins over a held S.
    Engine::Input::SetKey(KeyCode::D, true);
    Frame();
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.0f);
}

}  // namespace
