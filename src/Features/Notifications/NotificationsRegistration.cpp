#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Features/Notifications/CreateGameNotificationsCommand.h"
#include "Features/Notifications/UpdateNotificationCommand.h"

namespace Orvane::Features::Notifications {

void RegisterNotifications() {
    Core::TypeRegistry<Core::Subsystem<>>::Register<CreateNotificationsCommandRunner>(
        "CreateNotificationsCommandRunner");
    Core::TypeRegistry<Core::Subsystem<>>::Register<UpdateNotificationCommandRunner>(
        "UpdateNotificationCommandRunner");
}

}  // namespace Orvane::Features::Notifications
