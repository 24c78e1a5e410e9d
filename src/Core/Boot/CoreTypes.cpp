#include "Core/Boot/CoreTypes.h"

#include "Core/Boot/GameInitializer.h"
#include "Core/Boot/SceneDataModule.h"
#include "Core/Commands/ProcessesSubsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/GoDataProvider.h"
#include "Core/Repositories/InitializeRepositoriesCommand.h"
#include "Core/Saving/DeferredSaveModule.h"
#include "Core/Saving/GameDataProvider.h"
#include "Core/Saving/PersistantDataModule.h"
#include "Core/Saving/SaveSubsystems.h"
#include "Engine/Scene/GameObject.h"

namespace Orvane::Core {

void RegisterCoreTypes() {
    ComponentTypeRegistry<GameInitializer>::Register<GameInitializer>("GameInitializer");

    TypeRegistry<ScriptableModule>::Register<SceneDataModule>("SceneDataModule");
    TypeRegistry<ScriptableModule>::Register<PersistantDataModule>("PersistantDataModule");
    TypeRegistry<ScriptableModule>::Register<DeferredSaveModule>("DeferredSaveModule");

    TypeRegistry<DataProvider>::Register<GameDataProvider>("GameDataProvider");
    TypeRegistry<DataProvider>::Register<GoDataProvider>("GoDataProvider");

    TypeRegistry<Subsystem<>>::Register<ProcessesSubsystem>("ProcessesSubsystem");
    TypeRegistry<Subsystem<>>::Register<InitializeRepositoryCommandRunner>(
        "InitializeRepositoryCommandRunner");
    TypeRegistry<Subsystem<>>::Register<SaveDataSubsystem>("SaveDataSubsystem");
    TypeRegistry<Subsystem<>>::Register<ImmediateSaveSubsystem>("ImmediateSaveSubsystem");
    TypeRegistry<Subsystem<>>::Register<DeferredSaveSubsystem>("DeferredSaveSubsystem");
    TypeRegistry<Subsystem<>>::Register<LoadDataSubsystem>("LoadDataSubsystem");
}

}  // namespace Orvane::Core
