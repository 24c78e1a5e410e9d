#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Features/Training/CreateTrainingCommand.h"
#include "Features/Training/InitializeUpgradesCommand.h"
#include "Features/Training/Private/TrainingBalanceProvider.h"

namespace Orvane::Features::Training {

void RegisterTraining() {
    Core::TypeRegistry<Core::DataProvider>::Register<TrainingBalanceProvider>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<TrainingCreateCommandRunner>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<InitializeUpgradesSubsystem>();
}

}  // namespace Orvane::Features::Training
