#pragma once

#include "Core/Context/Subscription.h"
#include "Engine/UI/Color.h"

namespace Orvane::Engine {
class GameObject;
class Transform;
}  // namespace Orvane::Engine

namespace Orvane::Features::Notifications {

class ANotification;

// The dot that lights on a button while its badge is on. A window or the heads-up display builds it on
// the button and binds it to the badge of the button's key.
class NotificationBadgeView {
public:
    NotificationBadgeView() = delete;

    static constexpr float DotSize = 34.0f;
    // Red, so it reads against the buttons' panels; the mark white like the windows' texts.
    static inline const Engine::Color DotColor{0.90f, 0.16f, 0.14f, 1.0f};
    static inline const Engine::Color MarkColor{1.0f, 1.0f, 1.0f, 1.0f};

    // The dot over the top-right corner of `parent`, hidden until a badge turns it on.
    static Engine::GameObject& Build(Engine::Transform& parent);
    // Shows the dot exactly while the badge is on, from now on; disposing the handle stops that.
    static Core::Subscription<bool> Bind(ANotification& badge, Engine::GameObject& dot);
};

}  // namespace Orvane::Features::Notifications
