#pragma once

#include <cstdint>

#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"

namespace Orvane::Features::Store {

class StoreModel;

// Every frame, on the frame clock: the daily reset of the heist ticket counters, and the free packs'
// cooldowns (a token pack's only while its currency has an income).
class StoreSubsystem final : public Core::Subsystem<StoreModel*>, public Core::IUpdate {
public:
    void OnUpdate(const Core::UpdateVars& vars) override;

    // One frame's rules for one store at frame clock `t`.
    static void Update(StoreModel& store, Core::GameContext& ctx, int64_t t);
};

}  // namespace Orvane::Features::Store
