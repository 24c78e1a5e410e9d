#pragma once

#include "Core/Boot/GameInitializer.h"

namespace Orvane::Features::Initializing {

// The game's initializer: after the framework's initialisation it ends the boot's step log and only
// then lets the frame passes begin; its per-frame pass survives a failing subsystem.
class OrvaneInitializer final : public Core::GameInitializer {
public:
    bool initializationCompleted = false;

    Engine::Task<void> Initialize(Core::GameContext& context, Core::ILoadingTracker& loadingTracker) override;

protected:
    // Nothing until initialisation has completed; then every per-frame subsystem in list order. An error
    // is logged and ends this frame's pass; the next frame starts again from the first subsystem.
    void UpdatePass() override;
};

}  // namespace Orvane::Features::Initializing
