#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Core/Commands/Command.h"
#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"

namespace Orvane::Features::Notifications::Push {

inline constexpr std::string_view GroupId = "Main";
inline constexpr std::string_view GroupName = "Main notifications";
inline constexpr std::string_view ChannelName = "Default Channel";
inline constexpr std::string_view ChannelDescription = "Generic notifications";
inline constexpr std::string_view LargeIcon = "icon_0";

// A start-up command: asks for the permission, then registers the group and one channel per push key.
struct CreateNotificationsGroupsAndChannelsCommand : Core::ICommand {};

// Schedules the reminder of a push key `hoursDelay` hours from now.
struct CreateNotificationsCommand : Core::ICommand {
    std::string id;
    int32_t hoursDelay = 0;
};

// Each push key has one fixed notification id, so a new reminder replaces the pending one of its key.
int32_t NotificationId(std::string_view pushKey);

// Starts the registration without awaiting it: the permission answer is polled frame by frame. Also
// serves the console's "print notifications".
class CreateNotificationsGroupsAndChannelsCommandRunner final
    : public Core::CommandRunnerSubsystem<CreateNotificationsGroupsAndChannelsCommand> {
public:
    void OnAwake(Core::GameContext& context) override;
    void Run(CreateNotificationsGroupsAndChannelsCommand command, Core::GameContext& ctx) override;
    void Dispose() override;

private:
    Engine::Task<void> CreateGroupsAndChannels(Core::GameContext& ctx, Engine::CancellationToken token);

    Engine::CancellationTokenSource cts_;
    bool consoleCommand_ = false;
};

class CreateNotificationsCommandRunner final
    : public Core::CommandRunnerSubsystem<CreateNotificationsCommand> {
public:
    void Run(CreateNotificationsCommand command, Core::GameContext& ctx) override;
};

}  // namespace Orvane::Features::Notifications::Push
