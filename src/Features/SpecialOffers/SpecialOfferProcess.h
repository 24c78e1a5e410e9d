#pragma once

#include "Core/Commands/IProcess.h"

namespace Orvane::Features::SpecialOffers {

// Shows the active offer's window once the player is free to look at it.
struct SpecialOfferProcess : Core::IProcess {};

}  // namespace Orvane::Features::SpecialOffers
