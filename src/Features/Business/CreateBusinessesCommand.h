#pragma once

#include "Core/Commands/Command.h"
#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Core/Context/KeyBin.h"
#include "Core/Context/Publications.h"

namespace Orvane::Features::Business {

class BusinessCore;

// A start-up command: binds the timed businesses of the location to their models.
struct CreateBusinessesCommand : Core::ICommand {};

// Gives every business placed in the city its model and its building, and publishes the building in
// the key bin of BusinessCore by the hash of its business key. Without a city there is nothing to bind.
class BusinessesCreateSubsystem final : public Core::CommandRunnerSubsystem<CreateBusinessesCommand> {
public:
    Core::KeyBin<BusinessCore*>* businessCores = nullptr;

    void Run(CreateBusinessesCommand command, Core::GameContext& ctx) override;
    // Takes the buildings out of the key bin again.
    void Dispose() override;

private:
    Core::Publications published_;
};

}  // namespace Orvane::Features::Business
