#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Core/Context/Var.h"
#include "Engine/Scene/Component.h"

namespace Orvane::Features::Battles {

enum class BattleState : int32_t { Setup = 0, Victory = 1, Loose = 2 };

// The squad-battle prototype's fight: whether it runs, and how it ended. Nothing in the game starts one.
class BattleModel {
public:
    Core::Var<bool> battle;
    Core::Var<int32_t> state;
};

// One squad unit of either side in a battle.
class BattleUnitCore : public Engine::Component {
public:
    double lastShot = 0.0;
    double hp = 0.0;
    double damage = 0.0;
};

// Every frame of a running fight: each living unit fires at most twice a second at the unit of the
// other side whose index is its own modulo that side's count; allies shoot first. A side with no unit
// left loses (both empty: the allies win).
class BattleSubsystem {
public:
    static constexpr double ShotInterval = 0.5;

    // One frame at engine time `now`; dead units leave their lists (their objects are destroyed).
    static void Step(BattleModel& model, std::vector<BattleUnitCore*>& allies, std::vector<BattleUnitCore*>& enemies,
                     double now);
};

}  // namespace Orvane::Features::Battles
