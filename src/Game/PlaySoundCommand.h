#pragma once

#include <cstdint>
#include <string>

#include "Core/Commands/Command.h"

namespace Orvane::Game {

// Plays the sound of a key (a SoundKeys constant); `id` lets later commands find it. Declared below
// the features so that the window kit can ask for its clicks without knowing who plays them.
struct PlaySoundCommand : Core::ICommand {
    std::string key;
    int32_t id = 0;
};

}  // namespace Orvane::Game
