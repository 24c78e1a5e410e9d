#include "Core/Context/TypeRegistry.h"
#include "Engine/Scene/GameObject.h"
#include "Features/Initializing/OrvaneInitializer.h"

namespace Orvane::Features::Initializing {

void RegisterInitializing() {
    Core::ComponentTypeRegistry<Core::GameInitializer>::Register<OrvaneInitializer>("OrvaneInitializer");
}

}  // namespace Orvane::Features::Initializing
