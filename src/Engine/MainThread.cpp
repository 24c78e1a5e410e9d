#include "Engine/MainThread.h"

#include <thread>

namespace Orvane::Engine {
namespace {
// Dynamic initialisation runs on the main thread, before main.
const std::thread::id g_mainThread = std::this_thread::get_id();
}  // namespace

bool IsMainThread() noexcept {
    return std::this_thread::get_id() == g_mainThread;
}

}  // namespace Orvane::Engine
