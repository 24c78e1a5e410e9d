#pragma once

namespace Orvane::Features::Sprites {

// "print sprites missing": the sprite keys the shipped data names that have no picture, one a line with
// who names them.
class SpriteConsoleCommands {
public:
    SpriteConsoleCommands() = delete;

    static void Add();
    static void Remove();
};

}  // namespace Orvane::Features::Sprites
