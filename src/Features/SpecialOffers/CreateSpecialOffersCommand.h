#pragma once

#include "Core/Commands/Command.h"

namespace Orvane::Features::SpecialOffers {

// A start-up command: lets the special offers follow the player's district.
struct CreateSpecialOffersCommand : Core::ICommand {};

}  // namespace Orvane::Features::SpecialOffers
