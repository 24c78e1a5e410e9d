/*
 * Starts analytics, notes the start time and signs the player in to the game services before the
 * splash screen. The key and the time are kept in a runtime slot, from which ApiKey and
 * TotalSeconds read them.
 */
#include "Core/Boot/Initialization.h"

#include <exception>

#include "Core/Utils/FloatExtension.h"
#include "Engine/Clock.h"
#include "Engine/Log.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Services/AnalyticsService.h"
#include "Engine/Services/GameServices.h"

namespace Orvane::Core {

const std::string& Initialization::ApiKey() {
    return Engine::Runtime::Slot<Noted>().apiKey;
}

int64_t Initialization::TotalSeconds() {
    return Engine::Runtime::Slot<Noted>().totalSeconds;
}

Engine::Task<void> Initialization::OnBeforeSplashScreen() {
    Noted& noted = Engine::Runtime::Slot<Noted>();
    noted.apiKey = Engine::Services::AnalyticsApiKey();
    Engine::AnalyticsConfig config;
    config.apiKey = noted.apiKey;
    config.crashReporting = true;
    config.sessionTimeoutSeconds = 10;
    config.locationTracking = false;
    config.logging = false;
    config.firstActivationAsUpdate = false;
    config.dataSending = true;
    Engine::Services::Analytics().Activate(config);

    // Noted before the awaits below, so that the time spent waiting for the services is not
    // counted in.
    noted.totalSeconds = FloatExtension::TotalSeconds(Engine::Clock::UtcNow());

    Engine::IGameServices& services = Engine::Services::GameServices();
    if (!services.IsInitialized())
        co_await services.Initialize();
    if (!services.IsSignedIn()) {
        // A failed sign-in is only logged and the start goes on, while an error from Initialize
        // above leaves the coroutine.
        try {
            co_await services.SignInAnonymously();
        } catch (const std::exception& e) {
            Engine::Log::Error(e.what());
        }
    }
}

}  // namespace Orvane::Core
