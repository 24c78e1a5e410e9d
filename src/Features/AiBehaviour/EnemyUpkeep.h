#pragma once

#include <vector>

#include "Core/Commands/Command.h"
#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"
#include "Game/EnemyCurrencyBarUpdateCommand.h"

namespace Orvane::Engine {
class ShapeRenderer;
}

namespace Orvane::Features::AiBehaviour {

// Freezes the physics of calm enemies away from the player: kinematic beyond a squared distance of 50
// (about 7.07 m) while their group is not aggressive.
class EnemyCullingSystem final : public Core::Subsystem<>, public Core::IAwake, public Core::IUpdate {
public:
    static constexpr float CullDistanceSqr = 50.0f;

    void OnAwake(Core::GameContext& ctx) override { gameContext = &ctx; }
    void OnUpdate(const Core::UpdateVars& vars) override;
};

// Counts the live guards of every guarded enemy: it stays protected while any is left, and its bar
// shows the count and, for half a second after each hit, the message to beat the guards first.
class EnemyGuardingCheckSystem final : public Core::Subsystem<>, public Core::IAwake, public Core::IUpdate {
public:
    static constexpr double MessageSeconds = 0.5;

    void OnAwake(Core::GameContext& ctx) override { gameContext = &ctx; }
    void OnUpdate(const Core::UpdateVars& vars) override;
};

// A hit flashes the enemy's body red, fading back to its own colours over 0.18 s.
class EnemyHitFlashSystem final : public Core::Subsystem<>, public Core::IAwake, public Core::IUpdate {
public:
    static constexpr float FlashSeconds = 0.18f;

    void OnAwake(Core::GameContext& ctx) override { gameContext = &ctx; }
    void OnUpdate(const Core::UpdateVars& vars) override;

private:
    std::vector<Engine::ShapeRenderer*> parts_;
};

using Game::EnemyCurrencyBarUpdateCommand;

class EnemyCurrencyBarUpdateCommandRunner final
    : public Core::CommandRunnerSubsystem<EnemyCurrencyBarUpdateCommand> {
public:
    void Run(EnemyCurrencyBarUpdateCommand command, Core::GameContext& ctx) override;
};

}  // namespace Orvane::Features::AiBehaviour
