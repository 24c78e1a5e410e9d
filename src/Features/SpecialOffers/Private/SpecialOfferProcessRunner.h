#pragma once

#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/ProcessRunnerSubsystem.h"
#include "Core/Commands/Subsystem.h"
#include "Features/SpecialOffers/SpecialOfferProcess.h"

namespace Orvane::Features::SpecialOffers {

// The offer's turn in the process queue. It never holds the queue while the player is busy: without a
// character (in a car, dying), within three seconds of its last attack or inside a dungeon, it waits
// one frame, goes to the back of the queue and lets the processes behind it run.
class SpecialOfferProcessRunnerSubsystem final : public Core::ProcessRunnerSubsystem<SpecialOfferProcess> {
public:
    static constexpr double QuietSeconds = 3.0;

    using ProcessRunnerSubsystem::Run;
    Engine::Task<void> Run(Core::GameContext& ctx, SpecialOfferProcess process,
                           Engine::CancellationTokenSource& cts) override;
    // The player may be shown the offer now.
    static bool PlayerIsFree(Core::GameContext& ctx);
};

// Five seconds of game time after start, shows an offer that is active from an earlier session.
class SpecialOfferShowOnStartupSubsystem final : public Core::Subsystem<>,
                                                 public Core::IStart,
                                                 public Core::IUpdate {
public:
    float startupDelay = 5.0f;
    bool offerShown = false;

    void OnStart(Core::GameContext& context) override;
    void OnUpdate(const Core::UpdateVars& vars) override;
};

}  // namespace Orvane::Features::SpecialOffers
