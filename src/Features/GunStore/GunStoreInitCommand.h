#pragma once

#include "Core/Commands/Command.h"
#include "Core/Commands/EmptyCommandRunner.h"

namespace Orvane::Features::GunStore {

// A start-up command: binds the gun store building to its model.
struct GunStoreInitCommand : Core::ICommand {};

// Its feature has nothing in the world to set up yet.
class GunStoreInitCommandRunner final : public Core::EmptyCommandRunner<GunStoreInitCommand> {};

}  // namespace Orvane::Features::GunStore
