#pragma once

#include "Core/Commands/Command.h"
#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Core/Context/Publications.h"
#include "Engine/Math/Vector.h"
#include "Engine/Scene/Component.h"

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::Mansion {

// The city's way into the mansion; recruits walk there to join the crew.
class MansionTeleportCore final : public Engine::Component {
public:
    Engine::Vector3 Position() const;

    // The city's teleport point, or nullptr when the location places none.
    static MansionTeleportCore* Find(Core::GameContext& ctx);
};

// A start-up command: sets up the mansion teleport and its quest entry.
struct MansionTeleportInitCommand : Core::ICommand {};

// Puts the location's teleport point in the bin of MansionTeleportCore. Without a placement there is
// nothing to set up.
class MansionTeleportInitCommandRunner final : public Core::CommandRunnerSubsystem<MansionTeleportInitCommand> {
public:
    void Run(MansionTeleportInitCommand command, Core::GameContext& ctx) override;
    void Dispose() override;

private:
    Core::Publications published_;
};

}  // namespace Orvane::Features::Mansion
