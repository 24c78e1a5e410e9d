/*
 * Zeroes the live count of each spawner in the bin before the base repository does its own
 * disposal.
 */
#include "Features/Enemies/EnemySpawnRepository.h"

namespace Orvane::Features::Enemies {

void EnemySpawnRepository::Dispose(Core::GameContext& ctx) {
    Core::KeyBin<EnemySpawnModel*>& spawns = ctx.GetKeyBin<EnemySpawnModel*>();
    for (int32_t i = 0; i < spawns.iteration.length; ++i)
        Core::GetByIndex(spawns, i)->amount = 0;
    KeyedModelRepository::Dispose(ctx);
}

}  // namespace Orvane::Features::Enemies
