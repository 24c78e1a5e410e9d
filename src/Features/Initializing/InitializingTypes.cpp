/*
 * Registers the initializer component under an explicit name, with a factory that adds it to the
 * object it is given and returns the new component.
 */
#include "Features/Initializing/InitializingTypes.h"

#include "Core/Context/TypeRegistry.h"
#include "Engine/Scene/GameObject.h"
#include "Features/Initializing/OrvaneInitializer.h"

namespace Orvane::Features::Initializing {

void RegisterTypes() {
    Core::ComponentTypeRegistry<Core::GameInitializer>::Register(
        "OrvaneInitializer",
        [](Engine::GameObject& object) { return object.AddComponent<OrvaneInitializer>(); });
}

}  // namespace Orvane::Features::Initializing
