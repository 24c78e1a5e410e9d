#pragma once

#include "Engine/Scene/Component.h"

namespace Orvane::Features::Battles {

// Marks the battles prototype's health bar holder; it does nothing itself.
class BattleHealthBar final : public Engine::Component {};

}  // namespace Orvane::Features::Battles
