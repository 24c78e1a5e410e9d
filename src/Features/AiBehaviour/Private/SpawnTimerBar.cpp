/*
 * Keeps a spawner's shown-timer flag in step with its enemy count and visibility, writing it only
 * when the state has to change.
 */
#include "Features/AiBehaviour/Private/SpawnTimerBar.h"

#include "Features/Enemies/EnemySpawnModel.h"

namespace Orvane::Features::AiBehaviour {

void UpdateTimerBar(Core::GameContext&, Enemies::EnemySpawnModel& spawner) {
    if (spawner.shownTimer && (spawner.amount > 0 || !spawner.OnScreen()))
        spawner.shownTimer = false;
    else if (!spawner.shownTimer && spawner.amount <= 0 && spawner.OnScreen())
        spawner.shownTimer = true;
}

}  // namespace Orvane::Features::AiBehaviour
