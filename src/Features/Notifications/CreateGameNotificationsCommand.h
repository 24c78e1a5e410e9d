#pragma once

#include <memory>
#include <vector>

#include "Core/Commands/Command.h"
#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Core/Context/KeyBin.h"

namespace Orvane::Features::Notifications {

class ANotification;

// One of the start-up commands: creates the game's badges.
struct CreateGameNotificationsCommand : Core::ICommand {};

// Creates the badges once, each under its key, then initialises them in that order. It owns them: at
// shutdown it disposes them in the same order and empties their key bin. The heads-up display fetches
// the badges when it binds, so this runner takes its frame step no later than the window runner's.
class CreateNotificationsCommandRunner final
    : public Core::CommandRunnerSubsystem<CreateGameNotificationsCommand> {
public:
    Core::KeyBin<ANotification*>* notifications = nullptr;

    CreateNotificationsCommandRunner();
    ~CreateNotificationsCommandRunner() override;

    void Run(CreateGameNotificationsCommand command, Core::GameContext& ctx) override;
    void Dispose() override;

private:
    std::vector<std::unique_ptr<ANotification>> created_;
};

}  // namespace Orvane::Features::Notifications
