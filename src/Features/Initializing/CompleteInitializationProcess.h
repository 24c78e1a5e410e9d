#pragma once

#include "Core/Commands/IProcess.h"
#include "Core/Commands/ProcessRunnerSubsystem.h"

namespace Orvane::Core {
class ILoadingTracker;
}

namespace Orvane::Features::Initializing {

// Ends the loading once the player's character stands in the world.
struct CompleteInitializationProcess : Core::IProcess {
    Core::ILoadingTracker* loadingTracker = nullptr;
};

// Waits frame by frame until the plain bin of the character holds it, with an error line every frame
// from the first second on; then completes the loading window, sends "Game loaded" with the whole
// seconds since the start-up hook, and marks the first completed load in the local preferences (found
// in the context). It sits with the game rather than the framework because it waits for the character.
class CompleteInitializationProcessor final
    : public Core::ProcessRunnerSubsystem<CompleteInitializationProcess> {
public:
    static constexpr const char* FirstGameLoadCompletedKey = "FirstGameLoadCompleted";

    using ProcessRunnerSubsystem::Run;
    Engine::Task<void> Run(Core::GameContext& ctx, CompleteInitializationProcess process,
                           Engine::CancellationTokenSource& cts) override;
};

}  // namespace Orvane::Features::Initializing
