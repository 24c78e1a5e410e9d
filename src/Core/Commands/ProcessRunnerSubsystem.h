#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/Commands/IAsyncProcessRunner.h"
#include "Core/Context/IDisposable.h"
#include "Core/Commands/IProcess.h"
#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"
#include "Core/Utils/TypeName.h"
#include "Engine/Tasks/Task.h"

namespace Orvane::Core {

// Runs the processes of one type, one per entry it puts in the shared process queue. A feature's
// runner implements Run(ctx, process, cts).
template <ProcessRecord T>
class ProcessRunnerSubsystem : public Subsystem<>,
                               public IAwake,
                               public IOnBinAddElem<T>,
                               public IDisposable,
                               public IAsyncProcessRunner {
public:
    Bin<T>* processes = nullptr;

    // Publishes itself, listens to its record queue and announces every record already waiting there,
    // so that a process queued before this wake-up runs like any other.
    void OnAwake(GameContext& context) override {
        gameContext = &context;
        context.Set<ProcessRunnerSubsystem<T>>(this);
        processes = &context.GetBin<T>();
        SubOnAdd(*processes, static_cast<IOnBinAddElem<T>*>(this));
        Bin<IAsyncProcessRunner*>& runners = context.GetBin<IAsyncProcessRunner*>();
        for (int32_t i = 0; i < processes->elems.length; ++i)
            Add(runners, static_cast<IAsyncProcessRunner*>(this));
    }

    void OnBinAddElem(const T&) override {
        Add(gameContext->GetBin<IAsyncProcessRunner*>(), static_cast<IAsyncProcessRunner*>(this));
    }

    // Empties the record queue and its listener lists, telling nobody.
    void Dispose() override {
        if (processes != nullptr)
            Core::Dispose(*processes);
    }

    // Takes the oldest record out of the queue (its remove listeners are told) and runs it. An entry
    // whose record is gone (the queue was disposed) completes at once.
    Engine::Task<void> Run(GameContext& ctx,
                           Engine::CancellationTokenSource& cancellationTokenSource) override {
        if (processes == nullptr || processes->elems.length == 0) [[unlikely]]
            return Engine::CompletedTask();
        T process = processes->elems.data[0];
        RemoveAt(*processes, 0);
        return Run(ctx, std::move(process), cancellationTokenSource);
    }

    // The work of one process.
    virtual Engine::Task<void> Run(GameContext& ctx, T process, Engine::CancellationTokenSource& cts) = 0;

    std::string_view ProcessTypeName() const override { return TypeName<T>(); }
};

}  // namespace Orvane::Core
