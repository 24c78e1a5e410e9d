/*
 * Covers two small scene scripts: one sets the target frame rate when its scene starts, the other
 * switches off a debug overlay when it is created. Both act through component life cycle calls, so
 * the tests control when objects start or wake.
 */
#include "Features/Utils/FrameRate.h"

#include <gtest/gtest.h>

#include "Engine/FrameDriver.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneLoop.h"
#include "Engine/Scene/Templates.h"
#include "Support/SceneFixture.h"

namespace {

using namespace Orvane;

class SceneScriptsTest : public Tests::SceneTest {};

TEST_F(SceneScriptsTest, TheSceneScriptsAskForSixtyFramesASecondWhenTheirSceneStarts) {
    Engine::FrameDriver driver;
    Engine::SceneLoop::Attach(driver);
    driver.SetTargetFrameRate(30);
    Engine::Templates::Register(Features::Utils::SceneScriptsTemplate, &Features::Utils::BuildSceneScripts);
    Engine::Templates::Instantiate(Features::Utils::SceneScriptsTemplate);
    // Instantiating alone leaves the rate at 30; the script acts on its start, which comes with
    // the first frame.
    EXPECT_EQ(driver.TargetFrameRate(), 30);
    driver.SetFrameStep(1.0f / 60.0f);
    driver.RunFrames(1);
    EXPECT_EQ(driver.TargetFrameRate(), 60);
}

TEST_F(SceneScriptsTest, TheConsoleDisablerTakesTheOverlayAndItsObjectOffWhenItIsCreated) {
    Engine::GameObject* overlay = Engine::GameObject::Create("DebugConsole");
    Engine::Component* console = overlay->AddComponent<Features::Utils::FrameRate>();
    Engine::GameObject* holder = Engine::GameObject::Create("Disabler");
    // The holder stays inactive so that console can be assigned before the disabler wakes.
    // FrameRate merely serves as a component to switch off.
    holder->SetActive(false);
    holder->AddComponent<Features::Utils::DebugConsoleDisabler>()->console = console;
    EXPECT_TRUE(overlay->activeSelf());
    holder->SetActive(true);
    EXPECT_FALSE(console->enabled());
    EXPECT_FALSE(overlay->activeSelf());
}

}  // namespace
