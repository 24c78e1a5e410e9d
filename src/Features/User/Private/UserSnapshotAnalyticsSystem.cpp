/*
 * Ties play time and absences to analytics. OnStart creates a focus notifier whose event leads to
 * OnFocus, OnUpdate runs the minute timer, and both reach the user data through the lazily found
 * repository. Dispose undoes what OnStart set up.
 */
#include "Features/User/Private/UserSnapshotAnalyticsSystem.h"

#include "Core/Commands/Command.h"
#include "Engine/Scene/GameObject.h"
#include "Features/User/UserCommands.h"
#include "Features/User/UserRepository.h"

namespace Orvane::Features::User {

void UserSnapshotAnalyticsSystem::OnAwake(Core::GameContext& context) {
    gameContext = &context;
}

// The repositories are initialised after the subsystems wake and start.
UserRepository* UserSnapshotAnalyticsSystem::Repository() {
    // Looked up again on each call until found, then kept.
    if (userRepository == nullptr)
        userRepository = gameContext->Find<UserRepository>();
    return userRepository;
}

Core::Action<float> UserSnapshotAnalyticsSystem::OnFocusAction() {
    // Builds an equal action each time, so Dispose can remove what OnStart added without storing
    // it.
    return Core::Action<float>::Bind<&UserSnapshotAnalyticsSystem::OnFocus>(this);
}

void UserSnapshotAnalyticsSystem::OnStart(Core::GameContext&) {
    Engine::GameObject* object = Engine::GameObject::Create("FocusNotifier");
    object->KeepAcrossLoads();
    UserActivityFocusNotifier* notifier = object->AddComponent<UserActivityFocusNotifier>();
    notifier->onFocus.Add(OnFocusAction());
    notifier_ = notifier;
}

void UserSnapshotAnalyticsSystem::OnUpdate(const Core::UpdateVars& vars) {
    // This call also fills userRepository, which the lines below use directly.
    if (Repository() == nullptr)
        return;
    UserModel& user = *userRepository->model;
    user.timer -= vars.dt;
    UserData& data = *userRepository->data;
    data.currentSessionPlaytime->Value(data.currentSessionPlaytime->Value() + vars.dt);
    if (user.timer <= 0.0f) {
        // Sent before the reset, so the command sees the minute's data.
        Core::ExecuteImmediate(*gameContext, UserSnapshotAnalyticsCommand{});
        userRepository->ResetMinuteSnapshot(*gameContext);
    }
}

void UserSnapshotAnalyticsSystem::OnFocus(float timeSinceUnfocus) {
    // Short absences continue the current session.
    if (!notifier_ || timeSinceUnfocus < NEW_SESSION_AFTER_SECONDS || Repository() == nullptr)
        return;
    userRepository->StartNewSession(*gameContext);
    Core::ExecuteImmediate(*gameContext, UserInitAnalyticsEventCommand{});
}

void UserSnapshotAnalyticsSystem::Dispose() {
    // The handle may already be empty if the object was destroyed elsewhere.
    if (UserActivityFocusNotifier* notifier = notifier_.Get()) {
        notifier->onFocus.Remove(OnFocusAction());
        Engine::Destroy(&notifier->gameObject());
    }
    notifier_.Reset();
}

}  // namespace Orvane::Features::User
