#pragma once

#include "Core/Commands/Command.h"
#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Features/Analytics/AnalyticsCommand.h"

namespace Orvane::Features::User {

class UserRepository;

// A start-up command: counts a new session.
struct UserSessionUpdateCommand : Core::ICommand {};
// Sends the start-of-session event with the lifetime figures.
struct UserInitAnalyticsEventCommand : Core::ICommand {};
// Sends the snapshot of the player's state and of the minute's counters.
struct UserSnapshotAnalyticsCommand : Core::ICommand {};

// The "machine_learning" events. Every quotient with a zero divisor is sent as 0.
Analytics::AnalyticsCommand CreateInitEvent(Core::GameContext& ctx);
Analytics::AnalyticsCommand CreateSnapshotEvent(Core::GameContext& ctx);

class UserSessionUpdateCommandRunner final : public Core::CommandRunnerSubsystem<UserSessionUpdateCommand> {
public:
    void Run(UserSessionUpdateCommand command, Core::GameContext& ctx) override;
};

class UserInitAnalyticsEventCommandRunner final
    : public Core::CommandRunnerSubsystem<UserInitAnalyticsEventCommand> {
public:
    void Run(UserInitAnalyticsEventCommand command, Core::GameContext& ctx) override;
};

class UserSnapshotAnalyticsCommandRunner final
    : public Core::CommandRunnerSubsystem<UserSnapshotAnalyticsCommand> {
public:
    void Run(UserSnapshotAnalyticsCommand command, Core::GameContext& ctx) override;
};

}  // namespace Orvane::Features::User
