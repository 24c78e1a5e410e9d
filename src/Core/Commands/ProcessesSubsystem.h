#pragma once

#include "Core/Context/Bin.h"
#include "Core/Commands/IAsyncProcessRunner.h"
#include "Core/Context/IDisposable.h"
#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"

namespace Orvane::Core {

// The one process queue of the game: runs the queued processes one at a time, first come first
// served across all process types, so that two things that take over the screen never overlap.
class ProcessesSubsystem : public Subsystem<>, public IAwake, public IDisposable {
public:
    Bin<IAsyncProcessRunner*>* bin = nullptr;
    Engine::CancellationTokenSource cts;

    // The owner disposes it first; should it not, the loop is still told to end.
    ~ProcessesSubsystem() override;

    // Starts the queue loop (not awaited). It runs on the frame driver's task pass from here on.
    void OnAwake(GameContext& context) override;
    // Empties the queue and its listener lists, telling nobody, and cancels the loop for good.
    void Dispose() override;

private:
    Engine::Task<void> RunQueue();
};

}  // namespace Orvane::Core
