#pragma once

#include <string_view>

#include "Features/Character/WeaponStaticSetup.h"

namespace Orvane::Core {
class GameContext;
}
namespace Orvane::Features::Items {
class ItemStaticData;
}
namespace Orvane::Features::Views {
class WeaponView;
}

namespace Orvane::Features::Character {

class UnitCore;

// The unit's copy of a weapon item's numbers: the fields of the same names, with the few renamed ones and
// the damage left after the item's damage zone.
WeaponStaticSetup FillWeaponSetup(const Items::ItemStaticData& item);
// Puts the weapon view `key` in the unit's body (in the right hand for melee and throwables, else at the
// weapon attachment), lets the hands hold it, and arms the unit with the item. Null, arming the unit
// all the same, when the unit has no body.
Views::WeaponView* CreateWeapon(std::string_view key, const Items::ItemStaticData& item, UnitCore& unit,
                                Core::GameContext& ctx, bool abilityUnlocked);
// Bare hands: no IK, the unarmed animation and setup.
void SetUnarmedState(UnitCore& unit);
// The unit's weapon view back to its pool.
void DestroyWeaponIfNeeded(Core::GameContext& ctx, UnitCore& unit);

}  // namespace Orvane::Features::Character
