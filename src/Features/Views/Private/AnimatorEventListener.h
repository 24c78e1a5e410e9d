#pragma once

#include "Engine/Scene/Component.h"

namespace Orvane::Engine {
class Animator;
}

namespace Orvane::Features::Views {

// Sets an animator's switches for animation events and warnings as its object wakes.
class AnimatorEventListener final : public Engine::Component {
public:
    Engine::Animator* animator = nullptr;
    bool fireEvents = false;
    bool logWarnings = false;

    // What the editor does when the component is edited: an empty animator becomes the object's own.
    void OnValidate();

protected:
    void Awake() override;
};

}  // namespace Orvane::Features::Views
