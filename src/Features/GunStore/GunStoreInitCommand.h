#pragma once

#include "Core/Commands/Command.h"
#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Core/Context/Publications.h"

namespace Orvane::Features::GunStore {

// A start-up command: binds the gun store building to its model.
struct GunStoreInitCommand : Core::ICommand {};

// Brings the location's gun store to life over the store model, with its minimap marker, published in
// the bins of BuildingCore and GunStoreCore. Without a placement there is nothing to bind.
class GunStoreInitCommandRunner final : public Core::CommandRunnerSubsystem<GunStoreInitCommand> {
public:
    void Run(GunStoreInitCommand command, Core::GameContext& ctx) override;
    void Dispose() override;

private:
    Core::Publications published_;
};

}  // namespace Orvane::Features::GunStore
