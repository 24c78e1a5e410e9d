#pragma once

#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"
#include "Core/Context/KeyBin.h"

namespace Orvane::Features::FreshBusiness {

class FreshBusinessModel;

// Runs every business, locked or not, by the whole seconds passed since its last step. The first frame
// after loading credits the whole time away at once, as far as the stock goes.
class FreshBusinessSubsystem final : public Core::Subsystem<>, public Core::IAwake, public Core::IUpdate {
public:
    Core::KeyBin<FreshBusinessModel*>* models = nullptr;

    void OnAwake(Core::GameContext& context) override;
    void OnUpdate(const Core::UpdateVars& vars) override;
};

}  // namespace Orvane::Features::FreshBusiness
