#pragma once

#include "Engine/Scene/Component.h"

namespace Orvane::Features::Utils {

// Asks the frame loop for 60 frames a second once its scene starts.
class FrameRate final : public Engine::Component {
protected:
    void Start() override;
};

// Takes the debug console's overlay off the screen in a build that must not show it: the overlay is
// disabled and its object deactivated as soon as this component exists.
class DebugConsoleDisabler final : public Engine::Component {
public:
    Engine::Component* console = nullptr;

protected:
    void Awake() override;
};

// The objects of the game's scene that only carry scene scripts.
inline constexpr const char* SceneScriptsTemplate = "SceneScripts";
void BuildSceneScripts(Engine::GameObject& root);

}  // namespace Orvane::Features::Utils
