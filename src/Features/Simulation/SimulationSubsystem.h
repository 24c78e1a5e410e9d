#pragma once

#include "Core/Commands/Subsystem.h"

namespace Orvane::Features::Simulation {

// The progression simulation. While its economy bot plays, nothing may wait for the player: windows
// that announce single rewards are skipped. The live game's income estimate derives from it.
class SimulationSubsystem : public Core::Subsystem<> {
public:
    bool isWorking = false;
    // The bot's play minute; 0 in the live game.
    float currentMinute = 0.0f;
    // Designer-set; positive runs the economy bot instead of the live estimate.
    int32_t balanceIterationsRemaining = 0;
};

}  // namespace Orvane::Features::Simulation
