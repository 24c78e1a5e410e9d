/*
 * Adds the biker goal's command runner to the subsystem type registry when RegisterBigGoal is
 * called.
 */
#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Features/BigGoal/BigGoalRepository.h"

namespace Orvane::Features::BigGoal {

void RegisterBigGoal() {
    Core::TypeRegistry<Core::Subsystem<>>::Register<BigGoalInitCommandRunner>();
}

}  // namespace Orvane::Features::BigGoal
