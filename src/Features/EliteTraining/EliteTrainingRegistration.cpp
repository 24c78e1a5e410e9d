#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Features/EliteTraining/ELiteTrainingCreateCommand.h"

namespace Orvane::Features::EliteTraining {

void RegisterEliteTraining() {
    Core::TypeRegistry<Core::Subsystem<>>::Register<EliteTrainingCreateCommandRunner>();
}

}  // namespace Orvane::Features::EliteTraining
