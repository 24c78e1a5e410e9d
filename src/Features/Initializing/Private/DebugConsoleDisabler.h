#pragma once

#include "Engine/Scene/Component.h"

namespace Orvane::Features::Initializing {

// Takes the debug console's overlay off the screen in a build that must not show it: the overlay is
// disabled and its object deactivated as soon as this component exists.
class DebugConsoleDisabler final : public Engine::Component {
public:
    Engine::Component* console = nullptr;

protected:
    void Awake() override;
};

}  // namespace Orvane::Features::Initializing
