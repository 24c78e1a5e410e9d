/*
 * Checks that DebugConsoleDisabler, once its object becomes active, disables the component it was
 * given and deactivates that component's object.
 */
#include "Features/Initializing/Private/DebugConsoleDisabler.h"

#include <gtest/gtest.h>

#include "Engine/Scene/GameObject.h"
#include "Support/SceneFixture.h"

namespace {

using namespace Orvane;

class DebugConsoleDisablerTest : public Tests::SceneTest {};

// Stands for the console's overlay.
class Overlay final : public Engine::Component {};

TEST_F(DebugConsoleDisablerTest, TheConsoleDisablerTakesTheOverlayAndItsObjectOffWhenItIsCreated) {
    Engine::GameObject* overlay = Engine::GameObject::Create("DebugConsole");
    Engine::Component* console = overlay->AddComponent<Overlay>();
    Engine::GameObject* holder = Engine::GameObject::Create("Disabler");
    // The holder is inactive while the script is added, so that the console field is filled before
    // the script wakes.
    holder->SetActive(false);
    holder->AddComponent<Features::Initializing::DebugConsoleDisabler>()->console = console;
    EXPECT_TRUE(overlay->activeSelf());
    holder->SetActive(true);
    EXPECT_FALSE(console->enabled());
    EXPECT_FALSE(overlay->activeSelf());
}

}  // namespace
