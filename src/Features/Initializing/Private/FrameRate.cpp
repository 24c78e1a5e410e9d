/*
 * Requests 60 frames a second when the component starts, and attaches it to a scene object beside
 * the time controller.
 */
#include "Features/Initializing/Private/FrameRate.h"

#include "Engine/FrameDriver.h"
#include "Engine/Scene/GameObject.h"
#include "Features/SlowMotion/TimeController.h"

namespace Orvane::Features::Initializing {

void FrameRate::Start() {
    // Without a current driver the request is dropped.
    if (Engine::FrameDriver* driver = Engine::FrameDriver::Current())
        driver->SetTargetFrameRate(60);
}

void BuildSceneScripts(Engine::GameObject& root) {
    root.AddComponent<FrameRate>();
    root.AddComponent<SlowMotion::TimeController>();
}

}  // namespace Orvane::Features::Initializing
