#pragma once

#include "Core/Context/Event.h"
#include "Engine/FrameDriver.h"
#include "Engine/Scene/Component.h"

namespace Orvane::Features::User {

// Tells its listeners, when the application regains focus, how many real seconds it was away.
class UserActivityFocusNotifier final : public Engine::Component {
public:
    float unfocusStartTimeSeconds = 0.0f;
    // Seconds since the focus was lost; a regain without a loss counts from the start-up.
    Core::Event<float> onFocus;

    // The application's focus report.
    void OnApplicationFocus(bool hasFocus);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::CallbackId focusHandler_ = 0;
};

}  // namespace Orvane::Features::User
