#pragma once

#include <string_view>

#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"

namespace Orvane::Core {

class GameContext;

// An entry of the process queue: runs the next process it stands for.
class IAsyncProcessRunner {
public:
    virtual ~IAsyncProcessRunner() = default;
    // Completes when the process has finished; a failure of the process fails the task.
    virtual Engine::Task<void> Run(GameContext& ctx,
                                   Engine::CancellationTokenSource& cancellationTokenSource) = 0;
    // The process type, for the error line of a failed process.
    virtual std::string_view ProcessTypeName() const = 0;
};

}  // namespace Orvane::Core
