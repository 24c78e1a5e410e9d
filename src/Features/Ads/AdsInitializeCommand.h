#pragma once

#include "Core/Commands/Command.h"
#include "Core/Commands/EmptyCommandRunner.h"

namespace Orvane::Features::Ads {

// A start-up command: starts the rewarded ads service.
struct AdsInitializeCommand : Core::ICommand {};

// Its feature has nothing in the world to set up yet.
class AdsInitializeCommandRunner final : public Core::EmptyCommandRunner<AdsInitializeCommand> {};

}  // namespace Orvane::Features::Ads
