#pragma once

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::Training {

class TrainingRepository;

// The debug console's gym commands: `print training` (every basic and advanced line with its level,
// value and next price, and the advanced tier) and `train WHAT`, which buys as the window's buttons do:
// "membership", a basic line ("Damage", "Health", "Regen", "Speed", "CritChance", "CritMult"),
// "advanced" (the advanced unlock), an advanced line's key, or "tier" (the advanced tier-up). A purchase
// that cannot be paid changes nothing and is a console error.
class TrainingConsoleCommands {
public:
    TrainingConsoleCommands() = delete;

    static void Add(TrainingRepository& repository, Core::GameContext& ctx);
    static void Remove(const TrainingRepository& repository);
};

}  // namespace Orvane::Features::Training
