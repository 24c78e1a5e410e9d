#pragma once

#include <cstdint>

#include "Core/Commands/Command.h"

namespace Orvane::Features::Quests {

// Progress toward every quest step and goal that listens to `questTrigger` (the hash of a trigger key).
struct QuestTriggerCommand : Core::ICommand {
    int32_t questTrigger = 0;
    double progress = 0.0;
};

}  // namespace Orvane::Features::Quests
