#pragma once

#include <string>

#include "Core/Commands/IProcess.h"
#include "Core/Commands/ProcessRunnerSubsystem.h"
#include "Engine/Math/Vector.h"

namespace Orvane::Camera {

// A camera tour of one place: the rig glides there, the "Focus" window shows `title` (as given) and the
// player's tap ends it. The first tour of a run queues the way back to the character behind itself.
struct FocusCameraProcess : Core::IProcess {
    std::string title;
    Engine::Vector3 position{0.0f};
};

// The way back: the rig glides over the character, the heads-up display and the sticks return.
struct RestoreFocusCameraProcess : Core::IProcess {};

// Waits while a window is open, a cutscene shows or the player is in a mission run or the mansion.
class FocusCameraProcessor final : public Core::ProcessRunnerSubsystem<FocusCameraProcess> {
public:
    static constexpr float HudFadeSeconds = 0.26f;
    static constexpr float SticksFadeSeconds = 0.25f;

    using ProcessRunnerSubsystem::Run;
    Engine::Task<void> Run(Core::GameContext& ctx, FocusCameraProcess process,
                           Engine::CancellationTokenSource& cts) override;
};

class RestoreFocusCameraProcessor final : public Core::ProcessRunnerSubsystem<RestoreFocusCameraProcess> {
public:
    static constexpr float FadeInSeconds = 0.25f;

    using ProcessRunnerSubsystem::Run;
    Engine::Task<void> Run(Core::GameContext& ctx, RestoreFocusCameraProcess process,
                           Engine::CancellationTokenSource& cts) override;
};

// Whether a tour may start now: no window open, no cutscene showing, the player not in a run.
bool FocusMayStart(Core::GameContext& ctx);

}  // namespace Orvane::Camera
