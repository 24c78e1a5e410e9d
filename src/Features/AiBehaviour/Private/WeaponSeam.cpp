/*
 * Gates and carries out one weapon attack. CanAttack only reads the unit, while FireAt checks none
 * of those conditions itself, so CanAttack has to come first. FireAt then stamps the shot time
 * from which the next CanAttack measures its interval.
 */
#include "Features/AiBehaviour/Private/WeaponSeam.h"

#include "Core/Commands/Command.h"
#include "Core/Context/GameContext.h"
#include "Engine/Time.h"
#include "Features/AiBehaviour/EnemyTimeline.h"
#include "Features/Character/UnitCore.h"
#include "Features/Shooting/ApplyDamage.h"

namespace Orvane::Features::AiBehaviour {

namespace {
bool EndlessAmmunition(const Character::UnitCore& unit) {
    // The stat is truncated before the test, so 0.9 becomes 0 and counts as endless, while 1.0
    // means a limited magazine.
    return static_cast<int32_t>(unit.GetStatValueSafe(Core::StatType::Ammunition)) <= 0;
}
}  // namespace

bool CanAttack(const Character::UnitCore& unit) {
    if (!unit.CanContinueAttack() || unit.isReload)
        return false;
    if (unit.bullets <= 0 && !EndlessAmmunition(unit))
        return false;
    return Engine::Time::time() - unit.lastShot >= unit.AttackRate();
}

void FireAt(Core::GameContext& ctx, Character::UnitCore& unit, Character::UnitCore& target) {
    unit.lastShot = Engine::Time::time();
    if (!EndlessAmmunition(unit))
        --unit.bullets;
    Shooting::ApplyDamageCommand hit;
    hit.source = &unit;
    hit.target = &target;
    hit.damageType = unit.Weapon.melee ? Character::DamageType::Melee : Character::DamageType::Range;
    Core::Execute(ctx, hit);
    Record(ctx, EnemyEvent::Shot, unit);
}

}  // namespace Orvane::Features::AiBehaviour
