#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>

#include "Core/Context/Bin.h"
#include "Core/Commands/Command.h"
#include "Core/Context/GameContext.h"
#include "Core/Context/IDisposable.h"
#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"

namespace Orvane::Core {

namespace Detail {
// Takes the first `count` elements out of the list, keeping the order of the rest.
template <class T, class E>
void DropFront(List<T, E>& list, int32_t count) {
    count = std::min(count, list.length);
    std::move(list.data + count, list.data + list.length, list.data);
    for (int32_t i = list.length - count; i < list.length; ++i)
        list.data[i] = T{};
    list.length -= count;
}
}  // namespace Detail

// Serves one command type: runs every queued command of TC in its frame step, and is reachable by
// ExecuteImmediate from its wake-up until Dispose. A feature's runner implements Run.
template <class TC>
class CommandRunnerSubsystem : public Subsystem<>,
                               public IAwake,
                               public IUpdate,
                               public IDisposable,
                               public ICommandRunner<TC> {
public:
    Bin<TC>* commands = nullptr;
    Bin<ICommandRunner<TC>*>* bin = nullptr;

    void OnAwake(GameContext& context) override {
        gameContext = &context;
        commands = &context.GetBin<TC>();
        bin = &context.GetBin<ICommandRunner<TC>*>();
        Add(*bin, static_cast<ICommandRunner<TC>*>(this));
    }

    // Runs the queue in order. The count is re-read at every step, so a command queued while draining
    // (by Run or anything it calls) runs in this same drain; then the queue is emptied without telling
    // its listeners. If a Run throws, the commands that ran (the failing one included: it may have done
    // part of its work) are dropped and the ones behind it stay queued for the next frame; the error
    // goes on to the frame loop.
    void OnUpdate(const UpdateVars&) override {
        List<TC>& queue = commands->elems;
        int32_t i = 0;
        try {
            for (; i < queue.length; ++i)
                this->Run(queue.data[i], *gameContext);
        } catch (...) {
            Detail::DropFront(queue, i + 1);
            throw;
        }
        Clear(queue);
    }

    // Leaves the runner list (its remove listeners are told), then empties the queue and its listener
    // lists, telling nobody.
    void Dispose() override {
        if (bin != nullptr)
            Remove(*bin, static_cast<ICommandRunner<TC>*>(this));
        if (commands != nullptr)
            Core::Dispose(*commands);
    }
};

}  // namespace Orvane::Core
