#pragma once

#include "Core/Repositories/IModelRepository.h"

namespace Orvane::Core {

class GameContext;

// Saving from inside a repository. Both run the save command at once through every registered runner;
// with no runner registered nothing is saved.

// Asks for a deferred save: written once the requests have been quiet for a second.
void RequestSave(const IModelRepository<>& repository, GameContext& ctx);
// Saves the game now, on the main thread.
void SaveImmediately(const IModelRepository<>& repository, GameContext& ctx);

}  // namespace Orvane::Core
