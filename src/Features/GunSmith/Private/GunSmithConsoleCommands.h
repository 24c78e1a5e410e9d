#pragma once

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::GunSmith {

class GunSmithRepository;

// The debug console's gun smith commands: `roll N` rolls as the window's buttons do (a batch that cannot
// be paid changes nothing and is a console error) and `print gunsmith` shows its levels and prices.
class GunSmithConsoleCommands {
public:
    GunSmithConsoleCommands() = delete;

    static void Add(GunSmithRepository& repository, Core::GameContext& ctx);
    static void Remove(const GunSmithRepository& repository);
};

}  // namespace Orvane::Features::GunSmith
