#pragma once

#include <span>

#include "Core/Commands/Command.h"
#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Core/Context/Publications.h"

namespace Orvane::Engine {
class GameObject;
}

namespace Orvane::Features::BossesMap {

// A start-up command: sets up the boss characters of the location.
struct BossCoreSetupCommand : Core::ICommand {};

// Gives each boss figure the city places its BossCore, bound to the boss of the same position of the
// bosses map where there is one, and publishes it in the key bin of BossCore under that position.
// Without a city there is nothing to set up.
class BossCoreSetupCommandRunner final : public Core::CommandRunnerSubsystem<BossCoreSetupCommand> {
public:
    void Run(BossCoreSetupCommand command, Core::GameContext& ctx) override;
    // The same for figures in boss order.
    void SetUp(std::span<Engine::GameObject* const> figures, Core::GameContext& ctx);
    // Takes the figures out of the key bin again.
    void Dispose() override;

private:
    Core::Publications published_;
};

}  // namespace Orvane::Features::BossesMap
