#pragma once

namespace Orvane::Core {
class GameContext;
}
namespace Orvane::Features::Enemies {
class EnemySpawnModel;
}

namespace Orvane::Features::AiBehaviour {

// Shows the timer bar over an empty spawner on screen and takes it away once the spawner has enemies
// again or leaves the screen.
void UpdateTimerBar(Core::GameContext& ctx, Enemies::EnemySpawnModel& spawner);

}  // namespace Orvane::Features::AiBehaviour
