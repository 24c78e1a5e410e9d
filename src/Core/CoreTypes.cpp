/*
 * Registers the core component, module and subsystem types under their string names, just once
 * however often it is called.
 */
#include "Core/CoreTypes.h"

#include "Core/GameInitializer.h"
#include "Core/ProcessesSubsystem.h"
#include "Core/SceneDataModule.h"
#include "Core/TypeRegistry.h"
#include "Engine/Scene/GameObject.h"

namespace Orvane::Core {

void RegisterCoreTypes() {
    // This one entry stands for all three registrations, so a repeated call stops here and adds
    // nothing twice.
    if (ComponentTypeRegistry<GameInitializer>::Contains("GameInitializer"))
        return;
    ComponentTypeRegistry<GameInitializer>::Register(
        "GameInitializer", [](Engine::GameObject& object) { return object.AddComponent<GameInitializer>(); });
    TypeRegistry<ScriptableModule>::Register<SceneDataModule>("SceneDataModule");
    TypeRegistry<Subsystem<>>::Register<ProcessesSubsystem>("ProcessesSubsystem");
}

}  // namespace Orvane::Core
