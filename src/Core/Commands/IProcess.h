#pragma once

#include <concepts>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"

namespace Orvane::Core {

// Marker base of process records: value types carrying the arguments of one long piece of work.
struct IProcess {};

template <class TP>
concept ProcessRecord = std::derived_from<TP, IProcess> && std::copyable<TP>;

// Queues a copy of the record; the process queue runs it when every process queued before it is done.
template <ProcessRecord TP>
void ExecuteProcess(GameContext& ctx, const TP& processData) {
    Add(ctx.GetBin<TP>(), processData);
}

}  // namespace Orvane::Core
