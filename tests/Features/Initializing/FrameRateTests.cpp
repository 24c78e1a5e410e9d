/*
 * Checks that the scene scripts' template sets a target of 60 frames a second on its first frame,
 * not when it is instantiated.
 */
#include "Features/Initializing/Private/FrameRate.h"

#include <gtest/gtest.h>

#include "Engine/FrameDriver.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneLoop.h"
#include "Engine/Scene/Templates.h"
#include "Support/SceneFixture.h"

namespace {

using namespace Orvane;

class FrameRateTest : public Tests::SceneTest {};

TEST_F(FrameRateTest, TheSceneScriptsAskForSixtyFramesASecondWhenTheirSceneStarts) {
    Engine::FrameDriver driver;
    Engine::SceneLoop::Attach(driver);
    // Starts from another rate, so that the 60 at the end can only come from the scripts.
    driver.SetTargetFrameRate(30);
    Engine::Templates::Register(Features::Initializing::SceneScriptsTemplate,
                                &Features::Initializing::BuildSceneScripts);
    Engine::Templates::Instantiate(Features::Initializing::SceneScriptsTemplate);
    EXPECT_EQ(driver.TargetFrameRate(), 30);
    driver.SetFrameStep(1.0f / 60.0f);
    driver.RunFrames(1);
    EXPECT_EQ(driver.TargetFrameRate(), 60);
}

}  // namespace
