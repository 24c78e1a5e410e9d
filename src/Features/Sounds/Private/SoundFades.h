#pragma once

#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Core/Utils/Easings.h"
#include "Engine/Tasks/Task.h"
#include "Features/Sounds/SoundCommands.h"

namespace Orvane::Features::Sounds {

class SoundView;

// Moves the view's volume from `initial` to `final` on unscaled time, a step a frame. Cancelling the
// view's fades stops it where it is; so does the view going away.
Engine::Task<void> FadeSound(SoundView* view, float duration, float initial, float final, Core::Ease ease);

// PlayFade fades the sound of the id from its volume (an unknown id does nothing); StopFade ends the
// fades of that sound (an unknown id is an error).
class SoundFadeSubsystem final : public Core::CommandRunnerSubsystem<SoundFadeCommand> {
public:
    void Run(SoundFadeCommand command, Core::GameContext& ctx) override;
};

// PlayFade fades a whole track from its volume; a track fade cannot be stopped.
class SoundFadeTrackSubsystem final : public Core::CommandRunnerSubsystem<SoundFadeTrackCommand> {
public:
    void Run(SoundFadeTrackCommand command, Core::GameContext& ctx) override;
};

}  // namespace Orvane::Features::Sounds
