#pragma once

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::House {

class HouseRepository;

// The debug console's house commands: `print house` (level, roll level and experience, rolls, the next
// level-up price and the chances of the roll), `renovate house` (the renovation, or the next level-up once
// renovated) and `roll house N` (N companion rolls paid in tokens). A purchase that cannot be paid changes
// nothing and is a console error.
class HouseConsoleCommands {
public:
    HouseConsoleCommands() = delete;

    static void Add(HouseRepository& repository, Core::GameContext& ctx);
    static void Remove(const HouseRepository& repository);
};

}  // namespace Orvane::Features::House
