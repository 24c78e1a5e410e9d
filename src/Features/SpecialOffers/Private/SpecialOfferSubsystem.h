#pragma once

#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"

namespace Orvane::Features::SpecialOffers {

// Every frame: the active offer's time left, and its end when it runs out or was bought.
class SpecialOfferSubsystem final : public Core::Subsystem<>, public Core::IAwake, public Core::IUpdate {
public:
    void OnAwake(Core::GameContext& context) override;
    void OnUpdate(const Core::UpdateVars& vars) override;
};

}  // namespace Orvane::Features::SpecialOffers
