#pragma once

#include <cstdint>

namespace Orvane::Features::Gym {

class GymModel;

// Plays the gym by itself, a step of `dt` seconds at a time: exercises with `weight` whenever the energy
// bar is full and the player is not tired, a repeat whenever the moving pointer is inside the neutral zone,
// rests until the stamina is full again. It keeps its own clock of simulated seconds for the regeneration.
class GymSimulation {
public:
    float dt = 0.1f;
    bool simulate = true;
    float weight = 30.0f;
    bool isTired = false;
    // The simulated clock in Unix seconds; it starts at the model's last regeneration.
    double now = -1.0;
    // Seconds the simulated player has waited for the pointer.
    float waited = 0.0f;

    void Simulate(GymModel& model);
    bool ShouldExercise(const GymModel& model) const;
};

}  // namespace Orvane::Features::Gym
