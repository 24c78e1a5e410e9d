#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Features/Heist/HeistInitializeCommand.h"
#include "Features/Heist/HeistQuestInitCommand.h"

namespace Orvane::Features::Heist {

void RegisterHeist() {
    Core::TypeRegistry<Core::Subsystem<>>::Register<HeistInitializeCommandRunner>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<HeistQuestInitCommandRunner>();
}

}  // namespace Orvane::Features::Heist
