/*
 * Enters the feature into the core registries in one call: the drop provider, the two subsystems,
 * and BuildDropView under the DropViewTemplate name. That name is turned into a std::string
 * because the template registry is given one.
 */
#include <string>

#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Engine/Scene/Templates.h"
#include "Features/ResourceDrops/ResourceDropSubsystems.h"

namespace Orvane::Features::ResourceDrops {

void RegisterResourceDrops() {
    Core::TypeRegistry<Core::DataProvider>::Register<DropViewProvider>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<ResourceDropSubsystem>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<DropViewSubsystem>();
    Engine::Templates::RegisterBuiltIn(std::string(DropViewTemplate), &BuildDropView);
}

}  // namespace Orvane::Features::ResourceDrops
