#pragma once

#include "Core/Commands/Command.h"
#include "Core/Commands/EmptyCommandRunner.h"

namespace Orvane::Features::SpecialOffers {

// A start-up command: lets the special offers follow the player's district.
struct CreateSpecialOffersCommand : Core::ICommand {};

// Its feature has nothing in the world to set up yet.
class CreateSpecialOffersCommandRunner final : public Core::EmptyCommandRunner<CreateSpecialOffersCommand> {};

}  // namespace Orvane::Features::SpecialOffers
