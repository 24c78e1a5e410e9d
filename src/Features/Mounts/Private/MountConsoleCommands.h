#pragma once

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::Mounts {

class MountRepository;

// The debug console's bike commands: `print bike` (tier, levels, values, next prices), `upgrade bike KEY`
// as the bike tab's button buys, `unlock bike` as the big goal gives it, and `renovate garage` as the
// garage's renovation bar pays.
class MountConsoleCommands {
public:
    MountConsoleCommands() = delete;

    static void Add(MountRepository& repository, Core::GameContext& ctx);
    static void Remove(const MountRepository& repository);
};

}  // namespace Orvane::Features::Mounts
