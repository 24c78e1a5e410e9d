#pragma once

#include "Core/Boot/BootMono.h"
#include "Core/Context/Publications.h"

namespace Orvane::Features::Initializing {

class LoadingPresenter;

// The game's boot: the loading window is the loading tracker, the one node is the main node, every boot
// step and every whole boot second goes to analytics, and the A/B tests are set up before the node
// launches.
class OrvaneBoot final : public Core::BootMono {
public:
    LoadingPresenter* loadingScreen = nullptr;

    Core::ILoadingTracker* LoadingTracker() override;
    // One MainNode with the main initializer, data key "main" and scene key "main". The local
    // preferences go into the context too: the completion of the first load is marked in them.
    void CreateNodes(Core::NodeRegistry& registry) override;
    // Installs the boot timer's handlers, which send "BOOT_TIME" and "BOOT_TIME_SECONDS" at once.
    void SetupBootDebugger(Core::GameContext& context) override;
    // Waits one frame.
    Engine::Task<void> CheckATTrackingStatus(
        Engine::CancellationTokenSource& cancellationTokenSource) override;
    // Steps "InitAB" and builds the A/B model through its module; completes at once.
    Engine::Task<void> InitAbTests(Core::GameContext& context,
                                   Engine::CancellationTokenSource& source) override;

private:
    Core::Publications published_;
};

}  // namespace Orvane::Features::Initializing
