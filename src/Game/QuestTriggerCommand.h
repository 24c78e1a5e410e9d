#pragma once

#include <cstdint>

#include "Core/Commands/Command.h"

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Game {

// Whoever waits for progress of a trigger: quest steps and other goals, filed under the trigger's hash.
class IProgressHandler {
public:
    virtual ~IProgressHandler() = default;
    virtual void AddProgress(double progress, Core::GameContext& ctx) = 0;
};

// Progress for everything that waits for a trigger (a kind of enemy killed, of object broken, ...).
struct QuestTriggerCommand : Core::ICommand {
    // The string hash of the trigger key.
    int32_t questTrigger = 0;
    double progress = 0.0;
};

}  // namespace Orvane::Game

// Named as Quests::... by the quests that wait for triggers and the places that fire them.
namespace Orvane::Features::Quests {
using Game::IProgressHandler;
using Game::QuestTriggerCommand;
}  // namespace Orvane::Features::Quests
