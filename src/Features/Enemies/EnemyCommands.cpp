/*
 * Calls each registered death listener in bin order with the enemy, its spawner and the spawner's
 * key; the position is read once, so all receive the same one.
 */
#include "Features/Enemies/EnemyCommands.h"

#include "Core/Context/GameContext.h"
#include "Features/Enemies/EnemyCore.h"

namespace Orvane::Features::Enemies {

void AnnounceEnemyDeath(Core::GameContext& ctx, EnemyCore& enemy) {
    const Core::Bin<IEnemyDeathListener*>& listeners = ctx.GetBin<IEnemyDeathListener*>();
    const Engine::Vector3 position = enemy.Position();
    for (int32_t i = 0; i < listeners.elems.length; ++i)
        listeners.elems.data[i]->OnEnemyDied(ctx, enemy, enemy.spawn, enemy.spawnKey, position);
}

}  // namespace Orvane::Features::Enemies
