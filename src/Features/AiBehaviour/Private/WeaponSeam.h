#pragma once

namespace Orvane::Core {
class GameContext;
}
namespace Orvane::Features::Character {
class UnitCore;
}

namespace Orvane::Features::AiBehaviour {

// Whether the unit may attack now: able to fight and its weapon's cadence allows it.
bool CanAttack(const Character::UnitCore& unit);
// Whether the unit's weapon attacks with a melee swing.
bool SwingsInMelee(const Character::UnitCore& unit);

// The unit attacks `target` with its equipped weapon; false when the weapon did not fire.
bool FireAt(Core::GameContext& ctx, Character::UnitCore& unit, Character::UnitCore& target);

}  // namespace Orvane::Features::AiBehaviour
