#pragma once

#include "Engine/Scene/Component.h"

namespace Orvane::Features::AI {

// A quest NPC in the scene; quests publish it in the game's key bin of NPCCore by the NPC's key, and
// brains that care look for the nearest.
class NPCCore : public Engine::Component {};

}  // namespace Orvane::Features::AI
