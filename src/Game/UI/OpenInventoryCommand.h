#pragma once

#include "Core/Commands/Command.h"

namespace Orvane::Game::UI {

// Opens the inventory as the heads-up display's button does: only once the gun smith is unlocked,
// else the message pop-up says why not. Declared below the features so that the inventory's own
// windows can lead on to it without knowing the display.
struct OpenInventoryCommand : Core::ICommand {};

}  // namespace Orvane::Game::UI
