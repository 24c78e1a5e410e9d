#pragma once

#include "Core/Commands/Command.h"

namespace Orvane::Features::Ads {

// A start-up command: starts the rewarded ads service.
struct AdsInitializeCommand : Core::ICommand {};

}  // namespace Orvane::Features::Ads
