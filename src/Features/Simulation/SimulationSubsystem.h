#pragma once

#include "Core/Commands/Subsystem.h"

namespace Orvane::Features::Simulation {

// The progression simulation. While its economy bot plays, nothing may wait for the player: windows
// that announce single rewards are skipped.
class SimulationSubsystem : public Core::Subsystem<> {
public:
    bool isWorking = false;
};

}  // namespace Orvane::Features::Simulation
