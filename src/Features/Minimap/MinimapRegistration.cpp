/*
 * Enters the minimap's types and templates in the registries through which the game finds them.
 * Data providers go in under DataProvider, while the command runners and the longer-running
 * subsystems share the registry of Subsystem. The two templates are registered as a name with a
 * builder function, which fills the root object it is given.
 */
#include <string>

#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Engine/Scene/Templates.h"
#include "Features/Minimap/MinimapSubsystem.h"
#include "Features/Minimap/Private/CharacterMapElement.h"
#include "Features/Minimap/Private/MapElement.h"
#include "Features/Minimap/Private/MapElementCommands.h"
#include "Features/Minimap/Private/MinimapConfig.h"
#include "Features/Minimap/Private/TargetPointer.h"

namespace Orvane::Features::Minimap {

void RegisterMinimap() {
    Core::TypeRegistry<Core::DataProvider>::Register<MinimapConfig>();
    Core::TypeRegistry<Core::DataProvider>::Register<MapElementProvider>();
    Core::TypeRegistry<Core::DataProvider>::Register<TargetPointerProvider>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<CreateMapElementCommandRunner>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<UpdateMapElementCommandRunner>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<RemoveMapElementCommandRunner>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<TargetPointerCreateCommandRunner>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<TargetPointerRemoveCommandRunner>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<MinimapSubsystem>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<TargetPointerSubsystem>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<CharacterMapElementSubsystem>();
    // The template names are string_view constants, which do not convert to std::string by
    // themselves, so the strings are built explicitly.
    Engine::Templates::RegisterBuiltIn(std::string(MapElementTemplate), &BuildMapElement);
    Engine::Templates::RegisterBuiltIn(std::string(TargetPointerTemplate), &BuildTargetPointer);
}

}  // namespace Orvane::Features::Minimap
