#pragma once

#include "Engine/Scene/Component.h"

namespace Orvane::Features::Initializing {

// Asks the frame loop for 60 frames a second once its scene starts.
class FrameRate final : public Engine::Component {
protected:
    void Start() override;
};

// The game scene's object of scene scripts: the frame-rate request and the debug time control.
inline constexpr const char* SceneScriptsTemplate = "SceneScripts";
void BuildSceneScripts(Engine::GameObject& root);

}  // namespace Orvane::Features::Initializing
