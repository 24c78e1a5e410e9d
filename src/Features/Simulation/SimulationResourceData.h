#pragma once

#include <string>

namespace Orvane::Features::Simulation {

// One resource of a simulated economy snapshot. The live game reads `key` and `amount` when a
// snapshot is loaded into the player's balance.
struct SimulationResourceData {
    std::string key;
    // Estimated income per second.
    double gps = 0.0;
    // Amount held.
    double amount = 0.0;
    // Amount earned in total so far.
    double totalAmount = 0.0;
    // totalAmount minus the previous snapshot's of the same key; 0 in the first snapshot.
    double farmedInThisSnapshot = 0.0;
};

}  // namespace Orvane::Features::Simulation
