#pragma once

#include "Core/Boot/GameInitializer.h"

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::Initializing {

// The game's initializer: after the framework's initialisation it queues the start-up commands and the
// completion process, ends the boot's step log, sends the start-up analytics and only then lets the
// frame passes begin; its per-frame pass adds the debug time offsets and survives a failing subsystem.
class OrvaneInitializer final : public Core::GameInitializer {
public:
    bool initializationCompleted = false;

    Engine::Task<void> Initialize(Core::GameContext& context, Core::ILoadingTracker& loadingTracker) override;

    // Queues the start-up commands in their fixed order. They run in the first frame pass, each in the
    // frame step of its own runner.
    static void QueueStartupCommands(Core::GameContext& context);

protected:
    // Nothing until initialisation has completed; then every per-frame subsystem in list order, with
    // totalSeconds shifted by the debug day and second offsets. An error is logged and ends this frame's
    // pass; the next frame starts again from the first subsystem.
    void UpdatePass() override;
    void OnDestroy() override;
};

}  // namespace Orvane::Features::Initializing
