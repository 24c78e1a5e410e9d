#pragma once

#include <memory>

#include "Core/Context/IDisposable.h"
#include "Core/Context/Subscription.h"
#include "Engine/Tasks/Task.h"

namespace Orvane::Core {

class GameContext;

// Saves once requests have been quiet for `saveDelay` seconds of real time, so a burst of item changes
// writes the file once. The loop polls every half second of unscaled time, so a burst saves one to one
// and a half delays after its last request.
class DeferredSaveSystem : public IDisposable {
public:
    static constexpr double PollSeconds = 0.5;

    // Starts the save loop without waiting for it.
    DeferredSaveSystem(GameContext& ctx, float delaySeconds);
    DeferredSaveSystem(const DeferredSaveSystem&) = delete;
    DeferredSaveSystem& operator=(const DeferredSaveSystem&) = delete;

    GameContext* gameContext;
    float saveDelay;
    // Real time since start-up, in seconds, of the last request.
    float lastSaveRequest = 0.0f;
    bool hasPendingSave = false;
    bool isDisposed = false;

    void RequestSave();
    // Saves now and drops the deferred request.
    Engine::Task<void> SaveImmediately();
    // Requests are ignored from now on; the loop stops at its next check.
    void Dispose() override;

private:
    // The loop outlives nothing: it checks this token after every wait, so the system may be destroyed
    // while the loop is suspended.
    Engine::Task<void> SaveLoop(std::weak_ptr<const void> alive);

    LifetimeToken lifetime_;
};

}  // namespace Orvane::Core
