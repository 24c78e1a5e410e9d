#include "Features/AiBehaviour/Private/WeaponSeam.h"

#include "Core/Context/GameContext.h"
#include "Features/AiBehaviour/EnemyTimeline.h"
#include "Features/Character/UnitCore.h"
#include "Features/Weapons/WeaponBehaviour.h"

namespace Orvane::Features::AiBehaviour {

bool CanAttack(const Character::UnitCore& unit) {
    if (!unit.CanContinueAttack())
        return false;
    return Weapons::GetBehaviourAccordingToStaticData(unit.Weapon).CanPerform(unit);
}

bool SwingsInMelee(const Character::UnitCore& unit) {
    return &Weapons::GetBehaviourAccordingToStaticData(unit.Weapon) == &Weapons::WeaponBehaviour::meleeSmashBehaviour();
}

bool FireAt(Core::GameContext& ctx, Character::UnitCore& unit, Character::UnitCore& target) {
    if (!Weapons::FireWeapon(unit, ctx, &target, &target))
        return false;
    Record(ctx, EnemyEvent::Shot, unit);
    return true;
}

}  // namespace Orvane::Features::AiBehaviour
