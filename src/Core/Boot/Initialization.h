#pragma once

#include <cstdint>
#include <string>

#include "Engine/Tasks/Task.h"

namespace Orvane::Core {

// The start-up hook: runs before anything else of the game.
class Initialization {
public:
    // What the hook noted, kept with the game's engine state.
    struct Noted {
        // The analytics API key, a setting of the installation (see Engine::Services::AnalyticsApiKey).
        std::string apiKey;
        // Whole Unix seconds (UTC) when the hook ran; the boot measures its load time from it.
        int64_t totalSeconds = 0;
    };
    static const std::string& ApiKey();
    static int64_t TotalSeconds();

    Initialization() = delete;

    // Before the splash screen: activates analytics, notes the start time, then initialises the game
    // services and signs in anonymously where needed. Nothing awaits it: the caller forgets the task, so a
    // failure of the services' initialisation reaches the unobserved-failure handler. Sign-in errors are
    // logged with their message and swallowed.
    static Engine::Task<void> OnBeforeSplashScreen();
};

}  // namespace Orvane::Core
