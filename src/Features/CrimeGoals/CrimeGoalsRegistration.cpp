/*
 * Adds the goals' config provider to the data provider registry when RegisterCrimeGoals is called.
 */
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Features/CrimeGoals/CrimeGoalsModel.h"

namespace Orvane::Features::CrimeGoals {

void RegisterCrimeGoals() {
    Core::TypeRegistry<Core::DataProvider>::Register<CrimeGoalsConfigProvider>();
}

}  // namespace Orvane::Features::CrimeGoals
