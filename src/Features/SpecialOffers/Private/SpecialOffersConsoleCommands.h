#pragma once

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::SpecialOffers {

class SpecialOffersConfig;

// "print offers" and "offers district" on the game that started last.
struct SpecialOffersConsoleCommands {
    static void Add(const SpecialOffersConfig& config, Core::GameContext& ctx);
    static void Remove(const SpecialOffersConfig& config);
};

}  // namespace Orvane::Features::SpecialOffers
