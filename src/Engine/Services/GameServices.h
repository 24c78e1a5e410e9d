#pragma once

#include <cstdint>

#include "Engine/Tasks/Task.h"

namespace Orvane::Engine {

// The game services platform: its initialisation and the player's sign-in.
class IGameServices {
public:
    virtual ~IGameServices() = default;
    virtual bool IsInitialized() const = 0;
    virtual Task<void> Initialize() = 0;
    virtual bool IsSignedIn() const = 0;
    virtual Task<void> SignInAnonymously() = 0;
};

// The local stand-in: initialises and signs in at once, remembers what it was asked and logs it.
class LocalGameServices final : public IGameServices {
public:
    bool IsInitialized() const override { return initialized_; }
    Task<void> Initialize() override;
    bool IsSignedIn() const override { return signedIn_; }
    Task<void> SignInAnonymously() override;
    int32_t InitializeRequests() const noexcept { return initializeRequests_; }
    int32_t SignInRequests() const noexcept { return signInRequests_; }

private:
    bool initialized_ = false;
    bool signedIn_ = false;
    int32_t initializeRequests_ = 0;
    int32_t signInRequests_ = 0;
};

namespace Services {
// The process-wide game services: the local ones unless replaced. Main thread only.
IGameServices& GameServices();
// Installs a service (nullptr restores the local one) and returns the previous override or nullptr.
IGameServices* SetGameServices(IGameServices* services);
}  // namespace Services

}  // namespace Orvane::Engine
