/*
 * Enters the enemy spawn repository's provider and the two spawn command runners in the type
 * registries, under the base types through which they can be found.
 */
#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Features/Enemies/EnemySpawnCommands.h"
#include "Features/Enemies/EnemySpawnRepository.h"

namespace Orvane::Features::Enemies {

void RegisterEnemies() {
    Core::TypeRegistry<Core::DataProvider>::Register<EnemySpawnRepositoryProvider>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<EnemySpawnRepoCommandRunner>();
    Core::TypeRegistry<Core::Subsystem<>>::Register<EnemySpawnsInitializeCommandRunner>();
}

}  // namespace Orvane::Features::Enemies
