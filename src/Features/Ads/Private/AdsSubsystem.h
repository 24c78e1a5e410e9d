#pragma once

#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"

namespace Orvane::Features::Ads {

class AdsModel;

// Runs the ads model's load and offer cycles every frame, and shows the local ad service's countdown
// window while its ad plays.
class AdsSubsystem final : public Core::Subsystem<>, public Core::IAwake, public Core::IUpdate {
public:
    void OnAwake(Core::GameContext& context) override;
    void OnUpdate(const Core::UpdateVars& vars) override;

private:
    void ShowLocalAd();
    bool adWindowOpen_ = false;
};

}  // namespace Orvane::Features::Ads
