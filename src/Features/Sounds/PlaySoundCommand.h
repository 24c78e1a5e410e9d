#pragma once

#include <cstdint>
#include <string>

#include "Core/Commands/Command.h"

namespace Orvane::Features::Sounds {

// Plays the sound of `key`; `id` names a sound that later commands fade or stop.
struct PlaySoundCommand : Core::ICommand {
    std::string key;
    int32_t id = 0;
};

}  // namespace Orvane::Features::Sounds
