/*
 * Turns save requests into a flag and a timestamp that a background loop polls. The constructor
 * starts the loop, which hands a due save to the context's GameDataProvider; an immediate save
 * goes to the same provider without the wait. Disposal sets a flag, while the lifetime token tells
 * the loop whether the object still exists.
 */
#include "Core/Saving/DeferredSaveSystem.h"

#include <exception>

#include <fmt/format.h>

#include "Core/Saving/GameDataProvider.h"
#include "Engine/Log.h"
#include "Engine/Tasks/Awaiters.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Time.h"

namespace Orvane::Core {

DeferredSaveSystem::DeferredSaveSystem(GameContext& ctx, float delaySeconds)
    : gameContext(&ctx), saveDelay(delaySeconds) {
    Engine::Forget(SaveLoop(lifetime_.Watch()));
}

void DeferredSaveSystem::RequestSave() {
    if (isDisposed)
        return;
    // Each request restarts the quiet period: with a delay of 1 s, requests at 10.0 and 10.8 make
    // the save due at 11.8.
    lastSaveRequest = static_cast<float>(Engine::Time::realtimeSinceStartup());
    hasPendingSave = true;
}

Engine::Task<void> DeferredSaveSystem::SaveImmediately() {
    if (isDisposed)
        co_return;
    // Cleared before the await, so that a request made while the save runs stays pending for the
    // loop.
    hasPendingSave = false;
    co_await GameDataProvider::From(*gameContext).SaveAsync();
}

void DeferredSaveSystem::Dispose() {
    isDisposed = true;
}

Engine::Task<void> DeferredSaveSystem::SaveLoop(std::weak_ptr<const void> alive) {
    // The token is tested first because isDisposed is a member and must not be read once the
    // system is destroyed.
    while (!alive.expired() && !isDisposed) {
        try {
            co_await Engine::DelayUnscaled(PollSeconds);
        } catch (const Engine::OperationCanceledException&) {
            co_return;  // the frame driver is shutting down
        } catch (const std::exception& e) {
            // Without a frame driver there is nothing to wait on: going on would spin.
            Engine::Log::Error(fmt::format("Error in deferred save loop: {0}", e.what()));
            co_return;
        }
        if (alive.expired())
            co_return;
        try {
            const double sinceRequest = Engine::Time::realtimeSinceStartup() - lastSaveRequest;
            if (hasPendingSave && sinceRequest >= saveDelay) {
                hasPendingSave = false;
                co_await GameDataProvider::From(*gameContext).SaveAsync();
            }
        } catch (const std::exception& e) {
            if (alive.expired())
                co_return;
            Engine::Log::Error(fmt::format("Error in deferred save loop: {0}", e.what()));
        }
    }
}

}  // namespace Orvane::Core
