#pragma once

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"

namespace Orvane::Features::Character {
class AiUnitCore;
}

namespace Orvane::Features::AI {

// The AI units that follow the player: whoever puts a companion into the world publishes it here (and
// adds it to its brain); companions keep their distance from each other through it.
inline Core::Bin<Character::AiUnitCore*>& Companions(Core::GameContext& ctx) {
    return ctx.GetBin<Character::AiUnitCore*>();
}

}  // namespace Orvane::Features::AI
