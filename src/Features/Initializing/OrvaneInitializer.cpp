#include "Features/Initializing/OrvaneInitializer.h"

#include <string>

#include "Core/Commands/Command.h"
#include "Core/FrameLoop/DebugTimer.h"
#include "Engine/Services/AnalyticsService.h"
#include "Engine/Tasks/Awaiters.h"
#include "Features/Analytics/AnalyticsCommand.h"
#include "Features/Keys/SoundKeys.h"
#include "Features/Sounds/SoundCommands.h"

namespace Orvane::Features::Initializing {

Engine::Task<void> OrvaneInitializer::Initialize(Core::GameContext& context,
                                                 Core::ILoadingTracker& loadingTracker) {
    const Engine::CancellationToken alive = lifetime.Token();
    Core::DebugTimer::Step("GameInitializer");
    co_await GameInitializer::Initialize(context, loadingTracker);
    Core::DebugTimer::Step("Executing Commands");
    Core::Execute(context, Sounds::SoundSettingsInitCommand{});
    Core::Execute(context, Sounds::PlaySoundCommand{{}, std::string(Keys::SoundKeys::BACKGROUND), 1});
    Core::DebugTimer::Step("Complete Initialization Process");
    Core::DebugTimer::Stop();
    Engine::Services::Analytics().SendEventsBuffer();
    co_await Engine::NextFrame(alive);
    alive.ThrowIfCancellationRequested();
    Core::ExecuteImmediate(context, Analytics::AnalyticsCommand::Create("SystemInitializing", "Systems Count",
                                                                        frameLoop.updates.length));
    initializationCompleted = true;
}

void OrvaneInitializer::UpdatePass() {
    if (!initializationCompleted)
        return;
    // The debug day and second offsets join totalSeconds once the cheat variables exist.
    frameLoop.Update();
}

}  // namespace Orvane::Features::Initializing
