/*
 * Runs a canvas group's fade as a forgotten coroutine that holds the group through a handle, so
 * each step can ask whether the group still exists.
 */
#include "Game/UI/FadeGroupExtensions.h"

#include <algorithm>

#include "Core/Utils/Easings.h"
#include "Engine/Scene/Handle.h"
#include "Engine/Tasks/Awaiters.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Time.h"
#include "Engine/UI/Canvas.h"

namespace Orvane::Game::UI::FadeGroupExtensions {

namespace {
Engine::Task<void> FadeLoop(Engine::Handle<Engine::CanvasGroup> group, float seconds, bool show) {
    if (show) {
        group->blocksRaycasts = true;
        group->interactable = true;
    } else {
        group->interactable = false;
    }
    group->alpha = show ? 0.0f : 1.0f;
    float t = 0.0f;
    // Time is tested before it is advanced, so the last step lands past `seconds`: with 1.0 and
    // frames of 0.4 the steps fall at 0.4, 0.8 and 1.2. The clamp below keeps that overshoot
    // within 0 to 1.
    while (t <= seconds) {
        t += Engine::Time::deltaTime();
        const float p = t / seconds;
        const float alpha = show ? Core::Easings::InOutCubic(p) : Core::Easings::OutCubic(1.0f - p);
        // The group may have been destroyed during the last wait.
        if (group.Get() == nullptr)
            co_return;
        group->alpha = std::clamp(alpha, 0.0f, 1.0f);
        co_await Engine::NextFrame();
    }
    if (!show && group.Get() != nullptr)
        group->blocksRaycasts = false;
}
}  // namespace

void Fade(Engine::CanvasGroup& fadeGroup, float seconds, bool show) {
    Engine::Forget(FadeLoop(Engine::Handle<Engine::CanvasGroup>(&fadeGroup), seconds, show));
}

}  // namespace Orvane::Game::UI::FadeGroupExtensions
