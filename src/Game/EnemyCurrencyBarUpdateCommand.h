#pragma once

#include "Core/Commands/Command.h"

namespace Orvane::Game {

// The money under every enemy's health bar is shown anew with the player's current drop bonus. Declared
// below the features so that whatever changes the bonus (equipment, training) can ask for it without
// knowing the enemies.
struct EnemyCurrencyBarUpdateCommand : Core::ICommand {};

}  // namespace Orvane::Game
