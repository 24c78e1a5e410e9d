/*
 * Keeps a list of handlers in a Runtime slot and calls them when a step back is requested. Ids
 * count up from 1 and removal does not give them back, so an old id cannot remove a later handler.
 */
#include "Engine/Input/BackRequest.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Engine/Runtime/Runtime.h"

namespace Orvane::Engine::Input {

namespace {
struct BackHandlers {
    std::vector<std::pair<BackHandlerId, std::function<void()>>> handlers;
    BackHandlerId nextId = 1;
};
}  // namespace

BackHandlerId AddBackRequested(std::function<void()> handler) {
    auto& state = Runtime::Slot<BackHandlers>();
    state.handlers.emplace_back(state.nextId, std::move(handler));
    return state.nextId++;
}

void RemoveBackRequested(BackHandlerId id) {
    auto& handlers = Runtime::Slot<BackHandlers>().handlers;
    handlers.erase(
        std::remove_if(handlers.begin(), handlers.end(), [id](const auto& h) { return h.first == id; }),
        handlers.end());
}

void RequestBack() {
    // Copied because a handler may add or remove handlers, which would invalidate iterators into
    // the live vector.
    const auto handlers = Runtime::Slot<BackHandlers>().handlers;
    for (const auto& [id, handler] : handlers)
        if (handler)
            handler();
}

}  // namespace Orvane::Engine::Input
