#include "Core/Commands/ProcessesSubsystem.h"

#include <exception>
#include <string>

#include "Core/Context/GameContext.h"
#include "Engine/Log.h"
#include "Engine/Tasks/Awaiters.h"

namespace Orvane::Core {

namespace {
void LogFailure(const IAsyncProcessRunner& runner, const std::exception_ptr& error) {
    std::string line = "Process ";
    line += runner.ProcessTypeName();
    line += " failed: ";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        line += e.what();
    } catch (...) {
        line += "unknown error";
    }
    Engine::Log::Error(line);
}
}  // namespace

void ProcessesSubsystem::OnAwake(GameContext& context) {
    cts = Engine::CancellationTokenSource();
    gameContext = &context;
    bin = &context.GetBin<IAsyncProcessRunner*>();
    Engine::Forget(RunQueue());
}

ProcessesSubsystem::~ProcessesSubsystem() {
    if (!cts.IsDisposed() && !cts.IsCancellationRequested())
        cts.Cancel();
}

void ProcessesSubsystem::Dispose() {
    if (bin != nullptr)
        Core::Dispose(*bin);
    if (!cts.IsDisposed() && !cts.IsCancellationRequested())
        cts.Cancel();
}

// The loop may outlive this subsystem once cancelled, so after every await it looks at its own copy of
// the token before touching any member. A failed process is logged with its type and the next one
// starts; only the cancellation of Dispose (or the frame driver's shutdown of a frame wait) ends it.
Engine::Task<void> ProcessesSubsystem::RunQueue() {
    const Engine::CancellationToken token = cts.Token();
    Bin<IAsyncProcessRunner*>& queue = *bin;  // a bin of the context, which outlives the loop's cancellation
    GameContext& context = *gameContext;
    for (;;) {
        if (queue.elems.length == 0) {
            co_await Engine::NextFrame(token);
            continue;
        }
        IAsyncProcessRunner* runner = queue.elems.data[0];
        RemoveAt(queue, 0);
        std::exception_ptr failure;
        try {
            co_await runner->Run(context, cts);
        } catch (...) {
            failure = std::current_exception();
        }
        if (token.IsCancellationRequested())
            co_return;
        if (failure)
            LogFailure(*runner, failure);
    }
}

}  // namespace Orvane::Core
