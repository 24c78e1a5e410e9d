#pragma once

#include <concepts>
#include <cstdint>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/Commands/Subsystem.h"

namespace Orvane::Core {

// Marker base of command records: small value types, copied wherever they go, never shared.
struct ICommand {};

template <class TC>
concept CommandRecord = std::derived_from<TC, ICommand> && std::copyable<TC>;

// Runs commands of one type; each call gets its own copy of the command.
template <class TC>
class ICommandRunner {
public:
    virtual ~ICommandRunner() = default;
    virtual void Run(TC command, GameContext& ctx) = 0;
};

// Queues a copy of the command; the queue's runner subsystem runs it in its next frame step.
template <CommandRecord TC>
void Execute(GameContext& ctx, const TC& command) {
    Add(ctx.GetBin<TC>(), command);
}

// Runs the command now on every registered runner, in registration order, each with its own copy.
// An exception of a runner reaches the caller and the runners after it are not called.
template <CommandRecord TC>
void ExecuteImmediate(GameContext& ctx, const TC& command) {
    const Bin<ICommandRunner<TC>*>& runners = ctx.GetBin<ICommandRunner<TC>*>();
    for (int32_t i = 0; i < runners.elems.length; ++i)
        runners.elems.data[i]->Run(command, ctx);
}

// The same, written on the command.
template <CommandRecord TC>
void Execute(const TC& command, GameContext& ctx) {
    Execute(ctx, command);
}

// The same, through a woken subsystem's context.
template <CommandRecord TC>
void Execute(const Subsystem<>& subsystem, const TC& command) {
    Execute(*subsystem.gameContext, command);
}
template <CommandRecord TC>
void ExecuteImmediate(const Subsystem<>& subsystem, const TC& command) {
    ExecuteImmediate(*subsystem.gameContext, command);
}

}  // namespace Orvane::Core
