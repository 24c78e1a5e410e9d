#pragma once

#include <cstdint>
#include <functional>

namespace Orvane::Engine::Input {

// The player asks to go back (Escape on the desktop, the back button of a phone). The engine cannot
// know what that closes; the interface subscribes and decides.
using BackHandlerId = uint64_t;
BackHandlerId AddBackRequested(std::function<void()> handler);
void RemoveBackRequested(BackHandlerId id);
// Calls the handlers in the order they were added; one added or removed meanwhile counts from the next.
void RequestBack();

}  // namespace Orvane::Engine::Input
