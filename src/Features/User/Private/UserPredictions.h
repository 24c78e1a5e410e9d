#pragma once

#include <optional>

#include "Features/User/Private/UserSnapshotSources.h"

namespace Orvane::Features::User {

// Seconds between attacks (AttackRate shortened by AdditionalAttackSpeed); 0 without a speed.
double AttackRate(const StatValues& stats);

// Damage per second from final stat values, times the weapon's simulation multiplier when there is one;
// 0 when the attack rate is 0.
double GetPredictedDps(const StatValues& stats, std::optional<double> weaponMultiplier);

// How long the player needs to kill the boss against how long the boss needs to kill the player, from
// their stats and predicted damage per second. Logs both durations. A duration with a zero divisor
// counts as 0, and so does the quotient of the two when the second is 0.
float GetPredictedHardness(const StatValues& player, double playerDps, const StatValues& boss,
                           double bossDps);

}  // namespace Orvane::Features::User
