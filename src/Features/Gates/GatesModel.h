#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Core/Context/Subscription.h"
#include "Core/Context/Var.h"
#include "Core/Repositories/BaseBalance.h"
#include "Core/Repositories/BaseModel.h"
#include "Features/Gates/GatesDataModel.h"
#include "Game/QuestTriggerCommand.h"

namespace Orvane::Features::Gates {

// A district gate as the game defines it; its key is also the key of its save entry.
struct GatesConfig {
    std::string key;
    int32_t district = 0;
    bool shouldConfirm = false;  // nothing reads it
    std::string lockString;      // the lock bar's phrase
    // Opens only through Unlock (a reward or the console); no kill opens it.
    bool ignoreProcess = false;
    // Opened by boss `bossNum` of the bosses map, else by the first kill from spawner `spawner`.
    bool byBoss = false;
    int32_t bossNum = 0;
    std::string spawner;

    const std::string& Key() const { return key; }
};

// The 21 gates, "Gates_0" to "Gates_20", district by district.
std::vector<GatesConfig> ProvideGatesConfigs();

class GatesBalance : public Core::BaseBalance {};

// One gate over its saved "opened" flag. Opening is once only: a gate already open is left alone, so
// every opening reports itself once, whoever opens it.
class GatesModel final : public Core::BaseModel<GatesDataModel, GatesConfig, GatesBalance>,
                         public Game::IProgressHandler {
public:
    Core::Var<bool> canOpen;        // nothing reads it
    Core::Subscription<bool> sub;   // the gate's opening handler on `opened`
    Core::Subscription<bool> sub2;  // the boss's killed flag, for a boss gate
    // Simulated play time before which the economy bot leaves this gate's boss alone.
    float nextBossTimestamp = 0.0f;
    // Set while the creation runner listens to the gate's opening (which then tells the analytics).
    bool watched = false;

    bool IsOpen() const { return data->opened->Value(); }

    // Opens a closed gate: sets "opened" (its handlers run now), asks for a rating when the gate opens a
    // district beyond the first and reports the opening. False, doing nothing, for an open gate.
    bool Unlock(Core::GameContext& ctx);
    // A kill of its spawner: opens it.
    void AddProgress(double progress, Core::GameContext& ctx) override;
};

// The "Gate" / "Gate unlocked" event of one opening.
void SendGateUnlocked(Core::GameContext& ctx, const GatesConfig& config);
// Raises the player's district to the gate's; never lowers it.
void RaiseDistrict(Core::GameContext& ctx, const GatesConfig& config);

}  // namespace Orvane::Features::Gates
