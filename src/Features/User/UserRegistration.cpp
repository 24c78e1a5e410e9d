/*
 * Enters the user feature in two registries: its config provider among the data providers, its
 * three command runners and the snapshot system among the subsystems. None of them is registered
 * until RegisterUser is called.
 */
#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Features/User/UserCommands.h"
#include "Features/User/UserRepository.h"
#include "Features/User/UserSnapshotAnalyticsSystem.h"

namespace Orvane::Features::User {

void RegisterUser() {
    using Subsystems = Core::TypeRegistry<Core::Subsystem<>>;
    Core::TypeRegistry<Core::DataProvider>::Register<UserConfigDataProvider>();
    Subsystems::Register<UserSessionUpdateCommandRunner>();
    Subsystems::Register<UserInitAnalyticsEventCommandRunner>();
    Subsystems::Register<UserSnapshotAnalyticsCommandRunner>();
    Subsystems::Register<UserSnapshotAnalyticsSystem>();
}

}  // namespace Orvane::Features::User
