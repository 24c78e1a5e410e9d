#pragma once

#include <string>

#include "Core/Commands/Command.h"
#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"
#include "Core/Context/Bin.h"
#include "Core/Context/IDisposable.h"
#include "Engine/Tasks/Task.h"

namespace Orvane::Features::Cutscene {

class CutsceneView;

// Plays the cutscene of `cutSceneKey` (once per save).
struct CutsceneCommand : Core::ICommand {
    std::string cutSceneKey;
};

// The start-up command that creates the cutscenes' models and asks for the intro.
struct CutscenesInitializeOrCreateCommand : Core::ICommand {};

// Starts the play of each command's cutscene and returns at once; the play runs over later frames beside
// the process queue. However a play ends, the display, the world's interface layer and the sticks come
// back and the cutscene no longer counts as showing; a failure is then logged.
class CutsceneCommandRunner final : public Core::CommandRunnerSubsystem<CutsceneCommand> {
public:
    static constexpr float FadeSeconds = 0.25f;
    // The still shown under the dialogue, in seconds into the timeline.
    static constexpr double FirstFrameTime = 0.1;
    static constexpr const char* SpeakerIcon = "Corvin_1";
    static constexpr const char* SpeakerName = "Bully";
    static constexpr const char* FirstTargetTitle = "FIRST TARGET";

    void Run(CutsceneCommand command, Core::GameContext& ctx) override;

    // The play itself; awaitable for tests.
    static Engine::Task<void> PlaySequence(Core::GameContext& ctx, std::string key);
};

// Creates a model per configured cutscene (the intro's flag carried over from the earlier single
// node), then queues the intro.
class CutscenesInitializeOrCreateCommandRunner final
    : public Core::CommandRunnerSubsystem<CutscenesInitializeOrCreateCommand> {
public:
    void Run(CutscenesInitializeOrCreateCommand command, Core::GameContext& ctx) override;
};

// Over the playing cutscenes' views; its frame step has nothing to do. It gives the console `skip
// cutscene` (ends every playing cutscene as a long hold would), `play cutscene KEY` (asks for it as the
// game does) and `print cutscenes`.
class CutsceneProcessor final : public Core::Subsystem<>,
                                public Core::IAwake,
                                public Core::IUpdate,
                                public Core::IDisposable {
public:
    Core::Bin<CutsceneView*>* views = nullptr;

    void OnAwake(Core::GameContext& context) override;
    void OnUpdate(const Core::UpdateVars&) override {}
    void Dispose() override;
};

}  // namespace Orvane::Features::Cutscene
