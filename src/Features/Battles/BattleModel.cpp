/*
 * Advances a fight by one frame. Step lets the allies fire, then the enemies, and afterwards looks
 * for an emptied list to set the result and stop the fight. Damage only lowers hp; a unit leaves
 * its list when its own side next goes through Fire.
 */
#include "Features/Battles/BattleModel.h"

#include <string>

#include "Engine/Log.h"
#include "Engine/Scene/GameObject.h"

namespace Orvane::Features::Battles {

namespace {

// The side's units from last to first: the dead leave, the living shoot.
void Fire(std::vector<BattleUnitCore*>& shooters, std::vector<BattleUnitCore*>& targets, double now) {
    // Walking backwards lets erase shift only units that were already visited.
    for (std::size_t i = shooters.size(); i-- > 0;) {
        BattleUnitCore* unit = shooters[i];
        if (unit->hp <= 0.0) {
            Engine::Destroy(&unit->gameObject());
            shooters.erase(shooters.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // The empty check also protects the modulo below from a zero divisor. With two targets,
        // the unit at index 3 hits target 1.
        if (now - unit->lastShot <= BattleSubsystem::ShotInterval || targets.empty())
            continue;
        unit->lastShot = now;
        targets[i % targets.size()]->hp -= unit->damage;
    }
}

}  // namespace

void BattleSubsystem::Step(BattleModel& model, std::vector<BattleUnitCore*>& allies,
                           std::vector<BattleUnitCore*>& enemies, double now) {
    if (!model.battle.Value())
        return;
    Engine::Log::Error("allies " + std::to_string(allies.size()));
    Fire(allies, enemies, now);
    Engine::Log::Error("enemies " + std::to_string(enemies.size()));
    Fire(enemies, allies, now);
    if (allies.empty()) {
        model.state.Value(static_cast<int32_t>(BattleState::Loose));
        model.battle.Value(false);
        Engine::Log::Error("loose");
    }
    // Checked after the allies and without an else, so Victory overwrites Loose when both lists
    // are empty.
    if (enemies.empty()) {
        model.state.Value(static_cast<int32_t>(BattleState::Victory));
        model.battle.Value(false);
        Engine::Log::Error("victory");
    }
}

}  // namespace Orvane::Features::Battles
