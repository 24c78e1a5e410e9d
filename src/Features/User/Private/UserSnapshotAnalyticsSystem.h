#pragma once

#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"
#include "Core/Context/IDisposable.h"
#include "Engine/Scene/Handle.h"
#include "Features/User/Private/UserActivityFocusNotifier.h"

namespace Orvane::Features::User {

class UserRepository;

// Counts the session's play time, sends a snapshot every minute of play, and starts a new session
// when the player comes back after five minutes or more away.
class UserSnapshotAnalyticsSystem final : public Core::Subsystem<>,
                                          public Core::IAwake,
                                          public Core::IStart,
                                          public Core::IUpdate,
                                          public Core::IDisposable {
public:
    // Found once the repositories are initialised.
    UserRepository* userRepository = nullptr;

    void OnAwake(Core::GameContext& context) override;
    // Creates the persistent "FocusNotifier" object and listens to it.
    void OnStart(Core::GameContext& context) override;
    void OnUpdate(const Core::UpdateVars& vars) override;
    void OnFocus(float timeSinceUnfocus);
    void Dispose() override;

    UserActivityFocusNotifier* Notifier() const { return notifier_.Get(); }

private:
    Core::Action<float> OnFocusAction();
    UserRepository* Repository();

    Engine::Handle<UserActivityFocusNotifier> notifier_;
};

}  // namespace Orvane::Features::User
