#pragma once

#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"

namespace Orvane::Features::GunSmith {

class GunSmithRepository;

// Every frame: the seconds left in the smith's day for the window's timer, and the day's roll count
// started afresh once the day is over, so the prices the timer promises fall back while the game runs.
class GunSmithTimerSystem final : public Core::Subsystem<>, public Core::IAwake, public Core::IUpdate {
public:
    void OnAwake(Core::GameContext& context) override;
    void OnUpdate(const Core::UpdateVars& vars) override;

private:
    Core::GameContext* ctx_ = nullptr;
};

}  // namespace Orvane::Features::GunSmith
