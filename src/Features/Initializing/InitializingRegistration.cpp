/*
 * Enters the game's initializer, the runner that ends the loading and the scene scripts template
 * in their registries. It has to run before the first lookup of any of them, since they are found
 * through those registries.
 */
#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Templates.h"
#include "Features/Initializing/CompleteInitializationProcess.h"
#include "Features/Initializing/FrameRate.h"
#include "Features/Initializing/OrvaneInitializer.h"

namespace Orvane::Features::Initializing {

void RegisterInitializing() {
    Core::ComponentTypeRegistry<Core::GameInitializer>::Register<OrvaneInitializer>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<CompleteInitializationProcessor>();
    Engine::Templates::RegisterBuiltIn(SceneScriptsTemplate, &BuildSceneScripts);
}

}  // namespace Orvane::Features::Initializing
