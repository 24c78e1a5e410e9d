#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Features/Workshop/WorkshopInitializeCommand.h"

namespace Orvane::Features::Workshop {

void RegisterWorkshop() {
    Core::TypeRegistry<Core::Subsystem<>>::Register<WorkshopInitializeCommandRunner>();
}

}  // namespace Orvane::Features::Workshop
