#pragma once

#include <cstdint>

#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Core/Context/Subscription.h"
#include "Features/SpecialOffers/CreateSpecialOffersCommand.h"

namespace Orvane::Features::SpecialOffers {

// Lets the special offers follow the player's saved district from start-up on.
class CreateSpecialOffersCommandRunner final
    : public Core::CommandRunnerSubsystem<CreateSpecialOffersCommand> {
public:
    void Run(CreateSpecialOffersCommand command, Core::GameContext& ctx) override;
    // Also ends the subscription.
    void Dispose() override;

private:
    Core::Subscription<int32_t> district_;
};

}  // namespace Orvane::Features::SpecialOffers
