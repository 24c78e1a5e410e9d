/*
 * Registers the enemy death subsystem in the type registry under the Core::Subsystem base.
 */
#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Features/EnemyDeath/EnemyDeathPayout.h"

namespace Orvane::Features::EnemyDeath {

void RegisterEnemyDeath() {
    Core::TypeRegistry<Core::Subsystem<>>::Register<EnemyDeathSubsystem>();
}

}  // namespace Orvane::Features::EnemyDeath
