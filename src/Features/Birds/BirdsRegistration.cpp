#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Features/Birds/BirdTriggerCommands.h"

namespace Orvane::Features::Birds {

void RegisterBirds() {
    Core::TypeRegistry<Core::Subsystem<>>::Register<BirdTriggerInitCommandRunner>();
}

}  // namespace Orvane::Features::Birds
