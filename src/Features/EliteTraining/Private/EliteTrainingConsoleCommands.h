#pragma once

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::EliteTraining {

class EliteTrainingRepository;

// The debug console's commands for the coffee shop: `print coffee` (whether it is open, then each
// group's upgrades with their levels and next prices), `upgrade coffee KEY` (buys one level as the
// window's button does) and `unlock coffee` (as the unlock bar does). An unknown key, a level at its top
// or a price not covered is a console error.
class EliteTrainingConsoleCommands {
public:
    EliteTrainingConsoleCommands() = delete;

    static void Add(EliteTrainingRepository& repository, Core::GameContext& ctx);
    static void Remove(const EliteTrainingRepository& repository);
};

}  // namespace Orvane::Features::EliteTraining
