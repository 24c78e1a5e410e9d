#pragma once

#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"

namespace Orvane::Features::Character {
class UnitCore;
}

namespace Orvane::Features::AiBehaviour {

// Bodies take their fighting stance for two seconds after each attack: enemies switch at once, the
// player's character blends into and out of it.
class UnitViewBattleStateAnimationSystem final : public Core::Subsystem<>,
                                                 public Core::IAwake,
                                                 public Core::IUpdate {
public:
    static constexpr double BattleSeconds = 2.0;
    static constexpr float BlendRate = 5.0f;

    void OnAwake(Core::GameContext& ctx) override { gameContext = &ctx; }
    void OnUpdate(const Core::UpdateVars& vars) override;

    // One unit's stance at engine time `now`; `blend` eases the float over `dt` instead of setting it.
    static void Apply(Character::UnitCore& unit, double now, bool blend, float dt);
};

}  // namespace Orvane::Features::AiBehaviour
