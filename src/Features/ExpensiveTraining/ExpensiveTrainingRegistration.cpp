#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Features/ExpensiveTraining/CreateExpensiveTrainingCommand.h"
#include "Features/ExpensiveTraining/ExpensiveTrainingInitializeCommand.h"

namespace Orvane::Features::ExpensiveTraining {

void RegisterExpensiveTraining() {
    Core::TypeRegistry<Core::Subsystem<>>::Register<ExpensiveTrainingCoreCreateCommandRunner>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<ExpensiveTrainingInitializeCommandRunner>();
}

}  // namespace Orvane::Features::ExpensiveTraining
