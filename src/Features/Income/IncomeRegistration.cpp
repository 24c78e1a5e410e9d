#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Features/Income/LiveIncomeSubsystem.h"

namespace Orvane::Features::Income {

void RegisterIncome() {
    // Designer data names the live estimate by the simulation it stands for.
    Core::TypeRegistry<Core::Subsystem<>>::Register<LiveIncomeSubsystem>("SimulationSubsystem");
}

}  // namespace Orvane::Features::Income
