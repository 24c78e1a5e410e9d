/*
 * Fills in the game's part of the boot: the loading window as progress tracker, the main node, the
 * analytics behind the boot timer and the A/B test step. The fields it uses are set from outside
 * beforehand, and the context passes from step to step.
 */
#include "Features/Initializing/OrvaneBoot.h"

#include <memory>

#include "Core/Commands/Command.h"
#include "Core/FrameLoop/DebugTimer.h"
#include "Engine/Preferences.h"
#include "Engine/Tasks/Awaiters.h"
#include "Features/AB/ABModule.h"
#include "Features/Analytics/AnalyticsCommand.h"
#include "Features/Initializing/LoadingPresenter.h"
#include "Features/Initializing/MainNode.h"

namespace Orvane::Features::Initializing {

Core::ILoadingTracker* OrvaneBoot::LoadingTracker() {
    return loadingScreen;
}

void OrvaneBoot::CreateNodes(Core::NodeRegistry& registry) {
    // Publishing the preferences in the context lets later steps find them there. Without a
    // context or preferences this is skipped, and the node is registered all the same.
    if (gameContext != nullptr && preferences != nullptr)
        published_.Slot<Engine::Preferences>(*gameContext, preferences);
    registry.Register(std::make_unique<MainNode>(mainInitializer, "main", "main"));
}

void OrvaneBoot::SetupBootDebugger(Core::GameContext&) {
    // The handlers capture nothing and take the context with each call; a step reported without
    // one sends no event.
    Core::DebugTimer::SetupHandler([](Core::GameContext* ctx, const Core::DebugTimer::DebugBootStep& step) {
        if (ctx != nullptr)
            Core::ExecuteImmediate(*ctx, Analytics::AnalyticsCommand::CreateBoot(step.title, step.index,
                                                                                 step.elapsed, step.total));
    });
    Core::DebugTimer::SetupTickHandler([](Core::GameContext* ctx, int32_t seconds) {
        if (ctx != nullptr)
            Core::ExecuteImmediate(*ctx, Analytics::AnalyticsCommand::CreateBootTimeSeconds(seconds));
    });
}

// Does no more than let one frame pass, and the wait can be cancelled.
Engine::Task<void> OrvaneBoot::CheckATTrackingStatus(
    Engine::CancellationTokenSource& cancellationTokenSource) {
    co_await Engine::NextFrame(cancellationTokenSource.Token());
}

// The command runs to its end before the task returns, as nothing here suspends.
Engine::Task<void> OrvaneBoot::InitAbTests(Core::GameContext& context, Engine::CancellationTokenSource&) {
    Core::DebugTimer::Step("InitAB");
    Core::ExecuteImmediate(context, AB::InitABCommand{});
    co_return;
}

}  // namespace Orvane::Features::Initializing
