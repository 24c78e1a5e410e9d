#pragma once

#include "Core/Commands/Command.h"
#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Engine/Math/Vector.h"
#include "Engine/Scene/Handle.h"

namespace Orvane::Features::Training {
class TrainingView;
}

namespace Orvane::Features::Gym {

// A gym visit at a training station, whose figure shows the lifts. Nothing in play queues it: the gym
// is dormant.
struct GymStartCommand : Core::ICommand {
    Engine::Handle<Training::TrainingView> training;
};

// The end of the visit: queued by the exercise HUD's close button.
struct GymStopCommand : Core::ICommand {
    Engine::Handle<Training::TrainingView> training;
};

// Shows the station's figure driven by the gym's model, takes the character out of play, opens the
// exercise HUD over the faded display and puts the camera before the station.
class GymStartCommandRunner final : public Core::CommandRunnerSubsystem<GymStartCommand> {
public:
    // Where the camera stands relative to the station's figure.
    Engine::Vector3 offset{0.0f, 2.2f, -4.5f};
    Engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};

    // Takes the camera placement from the gym's designer data.
    void OnAwake(Core::GameContext& context) override;
    void Run(GymStartCommand command, Core::GameContext& ctx) override;
};

// Hides the figure, lets the model go, brings the character back and closes the HUD.
class GymStopCommandRunner final : public Core::CommandRunnerSubsystem<GymStopCommand> {
public:
    void Run(GymStopCommand command, Core::GameContext& ctx) override;
};

}  // namespace Orvane::Features::Gym
