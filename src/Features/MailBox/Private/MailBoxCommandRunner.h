/*
 * Takes mail commands and adds each one's mail to the published mailbox model, if there is one.
 */
#pragma once

#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Features/MailBox/MailBoxCommand.h"

namespace Orvane::Features::MailBox {

class MailBoxCommandRunner final : public Core::CommandRunnerSubsystem<MailBoxCommand> {
public:
    void Run(MailBoxCommand command, Core::GameContext& ctx) override;
};

}  // namespace Orvane::Features::MailBox
