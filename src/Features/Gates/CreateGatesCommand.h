#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "Core/Commands/Command.h"
#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Core/Context/Publications.h"

namespace Orvane::Features::Gates {

class GatesCore;
class GatesModel;

// A start-up command: binds the district gates of the location to their models.
struct CreateGatesCommand : Core::ICommand {};

// Gives every gate placed in the city its model and its core, publishes the core in the bins of
// BuildingCore and (by the hash of its key; several cores may share one) GatesCore, marks a closed gate
// on the minimap and has a closed gate opened by its boss or its spawner. Every opening after the
// creation focuses the camera on each of the gate's cores, reports itself once and raises the player's
// district; a boss killed already opens its gate quietly during the creation.
class GateCreateCommandRunner final : public Core::CommandRunnerSubsystem<CreateGatesCommand> {
public:
    void Run(CreateGatesCommand command, Core::GameContext& ctx) override;
    // Drops the handlers and takes the cores out of the bins again.
    void Dispose() override;

private:
    void Watch(GatesModel& model, Core::GameContext& ctx);

    std::vector<GatesModel*> models_;                    // with an opener
    std::vector<GatesModel*> handlers_;                  // in the bin of IProgressHandler under their spawner
    std::vector<std::pair<int32_t, GatesCore*>> cores_;  // by the hash of their key
    Core::GameContext* ctx_ = nullptr;
    Core::Publications published_;
};

}  // namespace Orvane::Features::Gates
