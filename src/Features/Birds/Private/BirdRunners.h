#pragma once

#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"
#include "Core/Context/Bin.h"
#include "Core/Context/Publications.h"
#include "Features/Birds/BirdTriggerCommands.h"

namespace Orvane::Features::Character {
class CharacterCore;
}

namespace Orvane::Features::Birds {

class BirdTriggerCore;

// Gives each flock the city places its birds, on their perches, and publishes it in the flock bin.
class BirdTriggerInitCommandRunner final
    : public Core::CommandRunnerSubsystem<BirdTriggersInitializeCommand> {
public:
    // Also brings the "print birds" command.
    void OnAwake(Core::GameContext& ctx) override;
    void Run(BirdTriggersInitializeCommand command, Core::GameContext& ctx) override;
    void Dispose() override;

private:
    Core::Publications published_;
};

// Each frame, for each player character and each flock, by the distance on the ground: a resting flock
// takes off when the character comes within its trigger radius; a flock away comes back once the
// character is at its return radius or farther and more than ReturnDelay seconds have passed since the
// take-off. Without a character (in a car, dead) nothing changes.
class BirdTriggerSubsystem final : public Core::Subsystem<>, public Core::IAwake, public Core::IUpdate {
public:
    static constexpr double ReturnDelay = 2.0;

    Core::Bin<Character::CharacterCore*>* characters = nullptr;
    Core::Bin<BirdTriggerCore*>* flocks = nullptr;

    void OnAwake(Core::GameContext& ctx) override;
    void OnUpdate(const Core::UpdateVars& vars) override;
};

}  // namespace Orvane::Features::Birds
