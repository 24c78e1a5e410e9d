#pragma once

#include "Engine/Tasks/Task.h"

namespace Orvane::Core {

class GameContext;

// Brings static game data into the context before the game starts: configurations, pools of view
// templates, ready instances. The boot, the initializer and each feature list their providers; what a
// provider puts into the context stays there for the whole run.
class DataProvider {
public:
    virtual ~DataProvider() = default;
    // A failure (a missing or broken template reference, bad designer data) ends the task with its error.
    virtual Engine::Task<void> Provide(GameContext& gameContext) = 0;
    // When the initializer that ran the provider is disposed.
    virtual void Dispose(GameContext&) {}
};

}  // namespace Orvane::Core
