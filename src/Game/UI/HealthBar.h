#pragma once

#include "Engine/Scene/Component.h"
#include "Game/UI/KitNamespace.h"

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Game::UI {

// What a unit sees of the bar over it: the unit sets its health and lets the bar go when it dies; the
// bar's own feature makes, styles and places it.
class HealthBar : public Engine::Component {
public:
    virtual void SetValue(float value) = 0;
    // Off the world canvas and back to its pool.
    virtual void Release(Core::GameContext& ctx) = 0;
};

}  // namespace Orvane::Game::UI
