#pragma once

#include <memory>

#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"
#include "Core/Context/IDisposable.h"

namespace Orvane::Features::Gym {

struct LiveGym;

// The testers' way into the dormant gym: `gym start` makes it live for this run (its repositories over
// a record of their own, which the save file does not hold, as the game registers no gym) and starts a
// visit at the city's training station; `gym tap` taps the exercise HUD, `gym weight KG` drags its
// slider, `gym stop` ends the visit and `print gym` shows the model.
class GymConsoleSubsystem final : public Core::Subsystem<>, public Core::IAwake, public Core::IDisposable {
public:
    GymConsoleSubsystem();
    ~GymConsoleSubsystem() override;

    void OnAwake(Core::GameContext& context) override;
    void Dispose() override;

    // The gym made live, once; the same one for the rest of the run.
    LiveGym& Live();

private:
    std::unique_ptr<LiveGym> live_;
};

}  // namespace Orvane::Features::Gym
