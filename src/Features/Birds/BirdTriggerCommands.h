#pragma once

#include "Core/Commands/Command.h"

namespace Orvane::Features::Birds {

// Publishes and sets up the location's flocks of birds, if it has any.
struct BirdTriggersInitializeCommand : Core::ICommand {};

}  // namespace Orvane::Features::Birds
