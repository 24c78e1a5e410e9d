#include "Engine/Runtime/Runtime.h"

#include <atomic>
#include <stdexcept>

namespace Orvane::Engine {

namespace {
// Which game's engine state is live; atomic because the save writer's worker reads through it.
std::atomic<Runtime*> g_current{nullptr};
}  // namespace

Runtime::Runtime() : previous_(g_current.load(std::memory_order_acquire)) {
    g_current.store(this, std::memory_order_release);
}

Runtime::~Runtime() {
    // Slots are destroyed while this runtime is still current: their destructors may reach the engine.
    slots_.Clear();
    g_current.store(previous_, std::memory_order_release);
}

Runtime& Runtime::Current() {
    Runtime* runtime = g_current.load(std::memory_order_acquire);
    if (runtime == nullptr) [[unlikely]]
        throw std::logic_error("No engine runtime exists: a game must make one before using the engine");
    return *runtime;
}

Runtime* Runtime::TryCurrent() noexcept {
    return g_current.load(std::memory_order_acquire);
}

}  // namespace Orvane::Engine
