#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Features/User/UserCommands.h"
#include "Features/User/UserRepository.h"
#include "Features/User/UserSnapshotAnalyticsSystem.h"

namespace Orvane::Features::User {

void RegisterUser() {
    using Subsystems = Core::TypeRegistry<Core::Subsystem<>>;
    Core::TypeRegistry<Core::DataProvider>::Register<UserConfigDataProvider>("UserConfigDataProvider");
    Subsystems::Register<UserSessionUpdateCommandRunner>("UserSessionUpdateCommandRunner");
    Subsystems::Register<UserInitAnalyticsEventCommandRunner>("UserInitAnalyticsEventCommandRunner");
    Subsystems::Register<UserSnapshotAnalyticsCommandRunner>("UserSnapshotAnalyticsCommandRunner");
    Subsystems::Register<UserSnapshotAnalyticsSystem>("UserSnapshotAnalyticsSystem");
}

}  // namespace Orvane::Features::User
