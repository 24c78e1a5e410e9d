#pragma once

#include <string>

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::Mounts {

class MountsInitializeCommandRunner;

// "unlock bike", "ride", "dismount" and "print bike", acting on the bike of `owner`'s game.
struct MountConsoleCommands {
    static void Add(MountsInitializeCommandRunner& owner, Core::GameContext& ctx);
    static void Remove(const MountsInitializeCommandRunner& owner);
};

// Where the bike is and whether the player rides it, at what speed: lines of "print bike".
std::string DescribeRide(Core::GameContext& ctx);

}  // namespace Orvane::Features::Mounts
