/*
 * Implements two scene components, one setting the frame rate and one hiding the debug console,
 * and the builder that attaches the first.
 */
#include "Features/Utils/FrameRate.h"

#include "Engine/FrameDriver.h"
#include "Engine/Scene/GameObject.h"

namespace Orvane::Features::Utils {

void FrameRate::Start() {
    // Without a current frame driver the request is dropped.
    if (Engine::FrameDriver* driver = Engine::FrameDriver::Current())
        driver->SetTargetFrameRate(60);
}

void DebugConsoleDisabler::Awake() {
    if (console == nullptr)
        return;
    console->SetEnabled(false);
    console->gameObject().SetActive(false);
}

void BuildSceneScripts(Engine::GameObject& root) {
    root.AddComponent<FrameRate>();
}

}  // namespace Orvane::Features::Utils
