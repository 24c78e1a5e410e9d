/*
 * Enters the advanced training's types in the registries of their base types: the balance provider
 * as a data provider, the create and initialize command runners as subsystems. It only registers
 * the types; no instance is made here.
 */
#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Features/ExpensiveTraining/CreateExpensiveTrainingCommand.h"
#include "Features/ExpensiveTraining/ExpensiveTrainingInitializeCommand.h"
#include "Features/ExpensiveTraining/Private/ExpensiveTrainingBalanceProvider.h"

namespace Orvane::Features::ExpensiveTraining {

void RegisterExpensiveTraining() {
    Core::TypeRegistry<Core::DataProvider>::Register<ExpensiveTrainingBalanceProvider>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<ExpensiveTrainingCoreCreateCommandRunner>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<ExpensiveTrainingInitializeCommandRunner>();
}

}  // namespace Orvane::Features::ExpensiveTraining
