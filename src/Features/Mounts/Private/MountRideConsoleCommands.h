#pragma once

#include <string>

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::Mounts {

class MountsInitializeCommandRunner;

// "ride" and "dismount", acting on the bike of `owner`'s game.
struct MountRideConsoleCommands {
    static void Add(MountsInitializeCommandRunner& owner, Core::GameContext& ctx);
    static void Remove(const MountsInitializeCommandRunner& owner);
};

// Where the bike is, whether the player rides it, at what speed, and what it ran into: lines of "print bike".
std::string DescribeRide(Core::GameContext& ctx);

}  // namespace Orvane::Features::Mounts
