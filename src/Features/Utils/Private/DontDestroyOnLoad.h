#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/GameObject.h"

namespace Orvane::Features::Utils {

// Keeps its object across scene changes.
class DontDestroyOnLoad final : public Engine::Component {
protected:
    void Awake() override { gameObject().KeepAcrossLoads(); }
};

}  // namespace Orvane::Features::Utils
