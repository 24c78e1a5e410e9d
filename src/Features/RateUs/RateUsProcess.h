#pragma once

#include "Core/Commands/IProcess.h"
#include "Core/Commands/ProcessRunnerSubsystem.h"

namespace Orvane::Features::RateUs {

// Asks the player to rate the game, in its turn of the process queue.
struct RateUsProcess : Core::IProcess {};

// Takes each request in its turn. The prompt window is not in the game yet, so a request ends at once
// and the processes queued behind it go on.
class RateUsProcessor final : public Core::ProcessRunnerSubsystem<RateUsProcess> {
public:
    using ProcessRunnerSubsystem::Run;
    Engine::Task<void> Run(Core::GameContext& ctx, RateUsProcess process,
                           Engine::CancellationTokenSource& cts) override;
};

}  // namespace Orvane::Features::RateUs
