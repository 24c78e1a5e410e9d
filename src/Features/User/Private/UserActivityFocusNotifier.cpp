/*
 * Listens to the application's focus changes while the component is enabled and turns each loss
 * and regain into a duration.
 */
#include "Features/User/Private/UserActivityFocusNotifier.h"

#include "Engine/Application.h"
#include "Engine/Time.h"

namespace Orvane::Features::User {

void UserActivityFocusNotifier::OnApplicationFocus(bool hasFocus) {
    // Real time since start-up: a loss at 100 and a regain at 460 report 360 seconds.
    const float now = static_cast<float>(Engine::Time::realtimeSinceStartup());
    if (!hasFocus)
        unfocusStartTimeSeconds = now;
    else
        onFocus.Invoke(now - unfocusStartTimeSeconds);
}

void UserActivityFocusNotifier::OnEnable() {
    focusHandler_ = Engine::Application::FocusChanged().Add(
        [this] { OnApplicationFocus(Engine::Application::isFocused()); });
}

void UserActivityFocusNotifier::OnDisable() {
    Engine::Application::FocusChanged().Remove(focusHandler_);
    focusHandler_ = 0;
}

}  // namespace Orvane::Features::User
