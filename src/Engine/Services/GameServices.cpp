#include "Engine/Services/GameServices.h"

#include "Engine/Log.h"
#include "Engine/Services/ServiceSlot.h"

namespace Orvane::Engine {
namespace {
ServiceSlot<IGameServices, LocalGameServices>& Slot() {
    return CurrentServiceSlot<IGameServices, LocalGameServices>();
}
}  // namespace

Task<void> LocalGameServices::Initialize() {
    // Runs during the call, so the flag is set before the caller gets the task.
    ++initializeRequests_;
    initialized_ = true;
    Log::Info("Game services initialized (local)");
    return CompletedTask();
}

Task<void> LocalGameServices::SignInAnonymously() {
    ++signInRequests_;
    signedIn_ = true;
    Log::Info("Game services: signed in anonymously (local)");
    return CompletedTask();
}

namespace Services {

IGameServices& GameServices() {
    return Slot().Get();
}
IGameServices* SetGameServices(IGameServices* services) {
    return Slot().Set(services);
}

}  // namespace Services
}  // namespace Orvane::Engine
