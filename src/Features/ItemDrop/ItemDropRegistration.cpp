/*
 * Announces the item drop feature to the type registries: the config provider goes in as a data
 * provider, while the command runner, the process subsystem and the analytics subsystem share the
 * registry of subsystems.
 */
#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Features/ItemDrop/ItemAnalyticsSubsystem.h"
#include "Features/ItemDrop/ItemDropCommand.h"
#include "Features/ItemDrop/Private/ItemDropConfigProvider.h"

namespace Orvane::Features::ItemDrop {

void RegisterItemDrop() {
    Core::TypeRegistry<Core::DataProvider>::Register<ItemDropConfigProvider>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<ItemDropCommandRunner>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<ItemDropProcessSubsystem>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<ItemAnalyticsSubsystem>();
}

}  // namespace Orvane::Features::ItemDrop
