#pragma once

#include "Core/Commands/Command.h"
#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Core/Context/KeyBin.h"
#include "Core/Context/Publications.h"

namespace Orvane::Features::FreshBusiness {

class FreshBusinessCore;

// A start-up command: binds the production businesses of the location to their models.
struct FreshBusinessCommand : Core::ICommand {};

// Gives every production business placed in the city its model and its building, publishes the building
// in the key bin of FreshBusinessCore by the hash of its key and in the bin of FreshBusinessCore. Without
// a city there is nothing to bind.
class FreshBusinessCommandRunner final : public Core::CommandRunnerSubsystem<FreshBusinessCommand> {
public:
    Core::KeyBin<FreshBusinessCore*>* businessCores = nullptr;

    // Throws std::runtime_error for a placement whose key names no business.
    void Run(FreshBusinessCommand command, Core::GameContext& ctx) override;
    // Takes the buildings out of the bins again.
    void Dispose() override;

private:
    Core::Publications published_;
};

}  // namespace Orvane::Features::FreshBusiness
