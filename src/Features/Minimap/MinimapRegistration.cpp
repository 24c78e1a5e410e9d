#include <string>

#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Engine/Scene/Templates.h"
#include "Features/Minimap/MapElement.h"
#include "Features/Minimap/MapElementCommands.h"
#include "Features/Minimap/MinimapConfig.h"
#include "Features/Minimap/MinimapSubsystem.h"
#include "Features/Minimap/TargetPointer.h"

namespace Orvane::Features::Minimap {

void RegisterMinimap() {
    Core::TypeRegistry<Core::DataProvider>::Register<MinimapConfig>("MinimapConfig");
    Core::TypeRegistry<Core::DataProvider>::Register<MapElementProvider>("MapElementProvider");
    Core::TypeRegistry<Core::DataProvider>::Register<TargetPointerProvider>("TargetPointerProvider");
    Core::TypeRegistry<Core::Subsystem<>>::Register<CreateMapElementCommandRunner>(
        "CreateMapElementCommandRunner");
    Core::TypeRegistry<Core::Subsystem<>>::Register<UpdateMapElementCommandRunner>(
        "UpdateMapElementCommandRunner");
    Core::TypeRegistry<Core::Subsystem<>>::Register<RemoveMapElementCommandRunner>(
        "RemoveMapElementCommandRunner");
    Core::TypeRegistry<Core::Subsystem<>>::Register<TargetPointerCreateCommandRunner>(
        "TargetPointerCreateCommandRunner");
    Core::TypeRegistry<Core::Subsystem<>>::Register<TargetPointerRemoveCommandRunner>(
        "TargetPointerRemoveCommandRunner");
    Core::TypeRegistry<Core::Subsystem<>>::Register<MinimapSubsystem>("MinimapSubsystem");
    Core::TypeRegistry<Core::Subsystem<>>::Register<TargetPointerSubsystem>("TargetPointerSubsystem");
    Engine::Templates::RegisterBuiltIn(std::string(MapElementTemplate), &BuildMapElement);
    Engine::Templates::RegisterBuiltIn(std::string(TargetPointerTemplate), &BuildTargetPointer);
}

}  // namespace Orvane::Features::Minimap
