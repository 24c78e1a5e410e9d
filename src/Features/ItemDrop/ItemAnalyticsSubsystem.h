#pragma once

#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"

namespace Orvane::Features::ItemDrop {

// Where the player's items come from: every frame the queued item records are folded into the player's
// per-source counters (in common-item equivalents, merges left out), and at most every ten minutes each
// source's share of all items is sent.
class ItemAnalyticsSubsystem final : public Core::Subsystem<>, public Core::IStart, public Core::IUpdate {
public:
    void OnStart(Core::GameContext& context) override;
    void OnUpdate(const Core::UpdateVars& vars) override;

    // The share rounded half to even: to 2 decimals for "purchases", to 1 for any other source.
    static float RoundShare(std::string_view source, float share);
};

}  // namespace Orvane::Features::ItemDrop
