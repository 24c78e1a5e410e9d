#pragma once

#include "Core/SaveTree/DataVar.h"

namespace Orvane::Features::Analytics {

// One player's play-time counters as the play-time tracker advances them: the saved totals and the
// run's marks, which live with the player model. The player's feature publishes one in the context's
// Bin<PlayTimeCounters> for as long as the player exists.
struct PlayTimeCounters {
    Core::DataVar<float>* playTime = nullptr;     // seconds
    Core::DataVar<float>* playTimeAfk = nullptr;  // seconds
    double* nextMinute = nullptr;                 // the next whole minute of play that sends an event
    double* nextAfkMinute = nullptr;
    float* afkSeconds = nullptr;  // since the last movement input

    friend bool operator==(const PlayTimeCounters&, const PlayTimeCounters&) = default;
};

}  // namespace Orvane::Features::Analytics
