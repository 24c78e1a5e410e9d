#pragma once

#include "Core/Commands/IProcess.h"
#include "Core/Commands/ProcessRunnerSubsystem.h"

namespace Orvane::Features::RateUs {

// Asks the player to rate the game, in its turn of the process queue.
struct RateUsProcess : Core::IProcess {};

// Takes each request in its turn: gives way to the processes queued behind it and waits while a window
// is open over the heads-up display, then opens the prompt unless the player has rated already. Nothing
// while the economy bot plays.
class RateUsProcessor final : public Core::ProcessRunnerSubsystem<RateUsProcess> {
public:
    using ProcessRunnerSubsystem::Run;
    Engine::Task<void> Run(Core::GameContext& ctx, RateUsProcess process,
                           Engine::CancellationTokenSource& cts) override;
};

}  // namespace Orvane::Features::RateUs
