/*
 * Adds four command runners to the type registry of subsystems: two that serve badges and two that
 * serve push notifications.
 */
#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Features/Notifications/CreateGameNotificationsCommand.h"
#include "Features/Notifications/Push/PushNotifications.h"
#include "Features/Notifications/UpdateNotificationCommand.h"

namespace Orvane::Features::Notifications {

// Types are registered here, not instances. Another runner would need its own line, with a short
// name none of these has taken.
void RegisterNotifications() {
    Core::TypeRegistry<Core::Subsystem<>>::Register<CreateNotificationsCommandRunner>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<UpdateNotificationCommandRunner>();
    // The badges' runner has the short name "CreateNotificationsCommandRunner" already.
    Core::TypeRegistry<Core::Subsystem<>>::Register<Push::CreateNotificationsCommandRunner>(
        "PushNotificationsCommandRunner");
    Core::TypeRegistry<Core::Subsystem<>>::Register<
        Push::CreateNotificationsGroupsAndChannelsCommandRunner>();
}

}  // namespace Orvane::Features::Notifications
