#pragma once

namespace Orvane::Core {
class GameContext;
}
namespace Orvane::Features::Character {
class UnitCore;
}

namespace Orvane::Features::AiBehaviour {

// Whether the unit's weapon may attack now: alive, not recovering from a stun, not reloading, a shot
// in the magazine (or endless ammunition) and a full attack interval since its last shot.
bool CanAttack(const Character::UnitCore& unit);

// The unit attacks `target` with its weapon: one hit for the damage rules, one shot of its magazine.
void FireAt(Core::GameContext& ctx, Character::UnitCore& unit, Character::UnitCore& target);

}  // namespace Orvane::Features::AiBehaviour
