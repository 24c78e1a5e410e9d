/*
 * Carries the game from boot into its frame passes. Initialize awaits the framework's own boot,
 * queues the start-up commands and the completion process, waits one frame, reports the number of
 * subsystems and finally raises initializationCompleted. UpdatePass does nothing until that flag
 * is up, then prepares the frame's variables and runs the subsystems. OnDestroy withdraws the
 * console commands before the base class tears down.
 */
#include "Features/Initializing/OrvaneInitializer.h"

#include <exception>
#include <string>

#include "Core/Commands/Command.h"
#include "Core/Commands/IProcess.h"
#include "Core/FrameLoop/DebugTimer.h"
#include "Core/Utils/FloatExtension.h"
#include "Engine/Clock.h"
#include "Engine/Log.h"
#include "Engine/Services/AnalyticsService.h"
#include "Engine/Tasks/Awaiters.h"
#include "Features/Analytics/AnalyticsCommand.h"
#include "Features/Birds/BirdTriggerCommands.h"
#include "Features/Cars/CarCommands.h"
#include "Features/Character/CharacterCommands.h"
#include "Features/Initializing/CompleteInitializationProcess.h"
#include "Features/Initializing/StartupConsoleCommands.h"
#include "Features/Inventory/CheatVariables.h"
#include "Features/Keys/SoundKeys.h"
#include "Features/Notifications/CreateGameNotificationsCommand.h"
#include "Features/Sounds/SoundCommands.h"

namespace Orvane::Features::Initializing {

void OrvaneInitializer::QueueStartupCommands(Core::GameContext& context) {
    Core::Execute(context, Character::AssemblyCharacterCommand{{}, false});
    Core::Execute(context, Character::UpdateCharacterViewCommand{});
    Core::Execute(context, Cars::CarCreateCommand{});
    Core::Execute(context, Notifications::CreateGameNotificationsCommand{});
    Core::Execute(context, Sounds::SoundSettingsInitCommand{});
    Core::Execute(context, Sounds::PlaySoundCommand{{}, std::string(Keys::SoundKeys::BACKGROUND), 1});
    Core::Execute(context, Birds::BirdTriggersInitializeCommand{});
}

Engine::Task<void> OrvaneInitializer::Initialize(Core::GameContext& context,
                                                 Core::ILoadingTracker& loadingTracker) {
    const Engine::CancellationToken alive = lifetime.Token();
    StartupConsoleCommands::Add(context);
    Core::DebugTimer::Step("GameInitializer");
    co_await GameInitializer::Initialize(context, loadingTracker);
    Core::DebugTimer::Step("Executing Commands");
    QueueStartupCommands(context);
    // The process holds a plain pointer to the caller's tracker, so the tracker must stay alive
    // for as long as the process uses it.
    Core::ExecuteProcess(context, CompleteInitializationProcess{{}, &loadingTracker});
    Core::DebugTimer::Step("Complete Initialization Process");
    Core::DebugTimer::Stop();
    Engine::Services::Analytics().SendEventsBuffer();
    co_await Engine::NextFrame(alive);
    // If the object's lifetime was cancelled during the wait, this throws: no count is sent and
    // the flag below stays false.
    alive.ThrowIfCancellationRequested();
    Core::ExecuteImmediate(context, Analytics::AnalyticsCommand::Create("SystemInitializing", "Systems Count",
                                                                        frameLoop.updates.length));
    // Comes last, so an exception from any step above leaves UpdatePass returning at once.
    initializationCompleted = true;
}

void OrvaneInitializer::UpdatePass() {
    if (!initializationCompleted)
        return;
    frameLoop.FillUpdateVars();
    const Inventory::CheatVariables& cheats = Inventory::CheatVariables::Current();
    // Assigned after FillUpdateVars, so this shifted time is what the subsystems receive. The
    // offsets are read anew in each pass, so a changed one counts from the next pass.
    frameLoop.updateVars.totalSeconds =
        Core::FloatExtension::TotalSeconds(Engine::Clock::UtcNow(), cheats.addSeconds, cheats.addDays);
    try {
        frameLoop.RunUpdates();
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
    } catch (...) {
        Engine::Log::Error("Unknown error in a subsystem update");
    }
}

void OrvaneInitializer::OnDestroy() {
    StartupConsoleCommands::Remove();
    GameInitializer::OnDestroy();
}

}  // namespace Orvane::Features::Initializing
