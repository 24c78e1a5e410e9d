#include "Features/MailBox/Private/MailBoxCommandRunner.h"

#include "Core/Context/GameContext.h"
#include "Features/MailBox/MailBoxModel.h"

namespace Orvane::Features::MailBox {

void MailBoxCommandRunner::Run(MailBoxCommand command, Core::GameContext& ctx) {
    // The badge follows the model's refresh flag, which Add flips.
    if (auto* mailbox = ctx.Find<MailBoxModel>())
        mailbox->Add(command.title, command.message, command.date, command.rewards);
}

}  // namespace Orvane::Features::MailBox
