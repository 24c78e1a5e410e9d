#pragma once

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::Ads {

class AdsConfig;

// "ads fail-next", "ads income" and "print ads" on the game that started last.
struct AdsConsoleCommands {
    static void Add(const AdsConfig& config, Core::GameContext& ctx);
    // Only while `config` is the one attached: a game that ends after the next began leaves its commands.
    static void Remove(const AdsConfig& config);
};

}  // namespace Orvane::Features::Ads
