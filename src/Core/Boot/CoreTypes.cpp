/*
 * Fills the registries through which designer data names a type of the framework. Each registry
 * belongs to one base class, and a type is entered under the base through which it is loaded:
 * GameInitializer::Configure, for example, loads its lists as ScriptableModule, DataProvider and
 * Subsystem<>.
 */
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
    // Initializers are components, so they have a registry of their own: BaseGameNode::Launch
    // looks up the factory there by type name and calls it with the game object. A name that is
    // not found fails the launch.
    ComponentTypeRegistry<GameInitializer>::Register<GameInitializer>();

    TypeRegistry<ScriptableModule>::Register<SceneDataModule>();
    TypeRegistry<ScriptableModule>::Register<PersistantDataModule>();
    TypeRegistry<ScriptableModule>::Register<DeferredSaveModule>();

    TypeRegistry<DataProvider>::Register<GameDataProvider>();
    TypeRegistry<DataProvider>::Register<GoDataProvider>();

    TypeRegistry<Subsystem<>>::Register<ProcessesSubsystem>();
    TypeRegistry<Subsystem<>>::Register<InitializeRepositoryCommandRunner>();
    TypeRegistry<Subsystem<>>::Register<SaveDataSubsystem>();
    TypeRegistry<Subsystem<>>::Register<ImmediateSaveSubsystem>();
    TypeRegistry<Subsystem<>>::Register<DeferredSaveSubsystem>();
    TypeRegistry<Subsystem<>>::Register<LoadDataSubsystem>();
}

}  // namespace Orvane::Core
