#pragma once

#include <cstdint>

#include "Engine/Scene/Component.h"
#include "Engine/UI/PointerEvents.h"

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::Utils {

// A hidden tap area: enough quick taps in a row open the A/B test window or flip the player's
// invulnerability.
class SecretABMenu final : public Engine::Component, public Engine::IPointerClickHandler {
public:
    enum class ActionType : int32_t { Ab = 0, Godmode = 1 };

    int32_t tapCount = 0;
    int32_t requiredTaps = 10;
    // Seconds a tap may come after the one before it and still count towards the row.
    float resetTime = 2.0f;
    ActionType actionType = ActionType::Ab;
    float lastTapTime = 0.0f;
    Core::GameContext* gameContext = nullptr;

    void Setup(Core::GameContext& context) { gameContext = &context; }
    // Throws std::logic_error when a completed row finds no context, std::out_of_range for an unknown
    // action type.
    void OnPointerClick() override;
};

}  // namespace Orvane::Features::Utils
