#include "Features/Gym/GymSimulation.h"

#include <cmath>

#include "Features/Gym/GymModelExtensions.h"

namespace Orvane::Features::Gym {

using Core::StatType;

bool GymSimulation::ShouldExercise(const GymModel& model) const {
    return model.data->energy->Value() >= model.Value(StatType::Energy) && !isTired;
}

void GymSimulation::Simulate(GymModel& model) {
    if (!simulate)
        return;
    if (now < 0.0)
        now = static_cast<double>(model.data->lastRefresh->Value());
    now += dt;
    if (ShouldExercise(model) && GymModelExtensions::CanExercise(model)) {
        GymModelExtensions::StartExercise(model);
        model.data->weight->Value(weight);
    }
    if (model.isExercise.Value()) {
        // The pointer moves with the step, as the frame step moves it in play. The simulated player taps
        // once it is inside the neutral zone, or after a whole sweep without it: a tap at once would land
        // where the last sweep stopped, and waiting for ever would never end the exercise.
        if (GymModelExtensions::CanRepeat(model)) {
            GymModelExtensions::ProcessPointer(model, dt);
            waited += dt;
            if (std::abs(0.5f - model.pointerVal.Value()) <= model.neutralChance.Value() * 0.5f ||
                waited >= 2.0f) {
                waited = 0.0f;
                GymModelExtensions::StartRepeat(model);
            }
        }
        if (model.inRepeat.Value()) {
            GymModelExtensions::ProcessRepeat(model, dt);
            if (model.timer.Value() <= 0.0)
                GymModelExtensions::EndRepeat(model, now);
        }
        if (model.data->stamina->Value() / model.Value(StatType::Stamina) <= 0.3)
            isTired = true;
        return;
    }
    GymModelExtensions::Regen(model, static_cast<int64_t>(std::floor(now)));
    if (model.data->stamina->Value() / model.Value(StatType::Stamina) >= 1.0)
        isTired = false;
}

}  // namespace Orvane::Features::Gym
