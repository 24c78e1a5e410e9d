/*
 * Finds the badge filed under the command's key and runs its Update at once, or throws when there
 * is none.
 */
#include "Features/Notifications/UpdateNotificationCommand.h"

#include <stdexcept>
#include <string>

#include "Core/Context/KeyBin.h"
#include "Features/Notifications/ANotification.h"

namespace Orvane::Features::Notifications {

void UpdateNotificationCommandRunner::Run(UpdateNotificationCommand command, Core::GameContext& ctx) {
    ANotification* badge = nullptr;
    // A missing key and a key that holds a null pointer end in the same error.
    if (!Core::TryGet(ctx.GetKeyBin<ANotification*>(), command.key, badge) || badge == nullptr)
        throw std::out_of_range("no badge is kept under the key " + std::to_string(command.key));
    badge->Update(ctx);
}

}  // namespace Orvane::Features::Notifications
