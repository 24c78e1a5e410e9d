#pragma once

#include "Engine/Scene/Component.h"

namespace Orvane::Features::AI {

// Cover in the scene: the level publishes it in the game's bin of ObstacleCore, and hiding units take
// the first one.
class ObstacleCore : public Engine::Component {};

}  // namespace Orvane::Features::AI
