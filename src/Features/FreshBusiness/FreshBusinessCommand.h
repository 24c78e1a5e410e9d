#pragma once

#include "Core/Commands/Command.h"
#include "Core/Commands/EmptyCommandRunner.h"

namespace Orvane::Features::FreshBusiness {

// A start-up command: binds the production businesses of the location to their models.
struct FreshBusinessCommand : Core::ICommand {};

// Its feature has nothing in the world to set up yet.
class FreshBusinessCommandRunner final : public Core::EmptyCommandRunner<FreshBusinessCommand> {};

}  // namespace Orvane::Features::FreshBusiness
