/*
 * Offers the result of MissingSprites as a console command. Add and Remove use the same name
 * constant and act on whichever console is current when they are called.
 */
#include "Features/Sprites/SpriteConsoleCommands.h"

#include <fmt/format.h>

#include "Engine/Console/Console.h"
#include "Features/Sprites/NamedSprites.h"

namespace Orvane::Features::Sprites {

namespace {

constexpr const char* Command = "print sprites missing";

void PrintMissing(Engine::Console& console, const Engine::Console::Arguments&) {
    const std::vector<NamedSprite> missing = MissingSprites();
    // Gathered into one text and printed once: with two missing keys, "sprites missing: 2" and
    // then two lines.
    std::string block =
        missing.empty() ? "sprites missing: none" : fmt::format("sprites missing: {}", missing.size());
    for (const NamedSprite& sprite : missing)
        block += fmt::format("\n{} (named by {})", sprite.key, sprite.where);
    console.Print(std::move(block));
}

}  // namespace

void SpriteConsoleCommands::Add() {
    Engine::Console::Current().AddCommand(Command, ": lists the sprite keys the data names without an image", 0, 0, &PrintMissing);
}

void SpriteConsoleCommands::Remove() {
    Engine::Console::Current().RemoveCommand(Command);
}

}  // namespace Orvane::Features::Sprites
