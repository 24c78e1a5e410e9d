#pragma once

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::Shooting {

// "fire WEAPON_KEY" (gives the player that weapon, equips it and fires it at the nearest live enemy at
// once, whatever its cadence, magazine or spin-up) and "print shots" (projectiles in flight, hits
// resolved this frame and since the last fire).
void AddFireConsoleCommands(Core::GameContext& ctx);
void RemoveFireConsoleCommands(const Core::GameContext& ctx);

}  // namespace Orvane::Features::Shooting
