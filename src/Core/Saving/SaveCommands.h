#pragma once

#include "Core/Commands/Command.h"
#include "Core/Commands/LoadDataCommand.h"
#include "Core/Commands/SaveDataCommand.h"

namespace Orvane::Core {

// Saves the game now, on the main thread (after a payout that must not be lost).
struct ImmediateSaveCommand : ICommand {};

// Asks for a save once the requests have been quiet for a second (bursts of item changes).
struct DeferredSaveCommand : ICommand {};

}  // namespace Orvane::Core
