#pragma once

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::Ads {

// "ads fail-next", "ads income" and "print ads" on the game that started last.
struct AdsConsoleCommands {
    static void Add(Core::GameContext& ctx);
    static void Remove();
};

}  // namespace Orvane::Features::Ads
