#pragma once

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::Cars {

class CarCreateCommandRunner;

// "enter car", "leave car" and "print cars", acting on the cars of `owner`'s game.
struct CarConsoleCommands {
    static void Add(CarCreateCommandRunner& owner, Core::GameContext& ctx);
    static void Remove(const CarCreateCommandRunner& owner);
};

}  // namespace Orvane::Features::Cars
