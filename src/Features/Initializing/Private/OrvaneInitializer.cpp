/*
 * Takes the game from the framework's boot to running frames. Initialize registers the console
 * commands, awaits the base initialisation, queues the start-up commands and the completion
 * process, and flushes the buffered analytics. After one more frame it reports the subsystem count
 * and raises initializationCompleted, the flag that UpdatePass tests before doing any work. From
 * then on each pass fills the frame's variables, replaces the total time and runs the subsystems,
 * which is when the queued commands get their turn. OnDestroy removes the console commands ahead
 * of the base teardown.
 */
#include "Features/Initializing/Private/OrvaneInitializer.h"

#include <exception>
#include <string>

#include "Core/Commands/Command.h"
#include "Core/Commands/IProcess.h"
#include "Core/FrameLoop/DebugTimer.h"
#include "Engine/Clock.h"
#include "Engine/Log.h"
#include "Engine/Services/AnalyticsService.h"
#include "Engine/Tasks/Awaiters.h"
#include "Features/Ads/AdsInitializeCommand.h"
#include "Features/Analytics/AnalyticsCommand.h"
#include "Features/BigGoal/BigGoalRepository.h"
#include "Features/Birds/BirdTriggerCommands.h"
#include "Features/BossesMap/BossCoreSetupCommand.h"
#include "Features/Business/CreateBusinessesCommand.h"
#include "Features/Business/InitializeBusinessesCommand.h"
#include "Features/Cars/CarCommands.h"
#include "Features/Character/CharacterCommands.h"
#include "Features/Cutscene/CutsceneCommandRunner.h"
#include "Features/EliteTraining/ELiteTrainingCreateCommand.h"
#include "Features/Enemies/EnemySpawnCommands.h"
#include "Features/ExpensiveTraining/CreateExpensiveTrainingCommand.h"
#include "Features/ExpensiveTraining/ExpensiveTrainingInitializeCommand.h"
#include "Features/FreshBusiness/FreshBusinessCommand.h"
#include "Features/Gates/CreateGatesCommand.h"
#include "Features/GunSmith/GunSmithCreateAndInitializeCommand.h"
#include "Features/GunStore/GunStoreInitCommand.h"
#include "Features/Heist/HeistInitializeCommand.h"
#include "Features/Heist/HeistQuestInitCommand.h"
#include "Features/House/HouseCreateCommand.h"
#include "Features/Initializing/CompleteInitializationProcess.h"
#include "Features/Initializing/Private/StartupConsoleCommands.h"
#include "Features/ItemsMerge/ItemsMergeInitializeCommand.h"
#include "Features/Laboratory/LabApplyUpgradesCommand.h"
#include "Features/Laboratory/LaboratoryInitializeCommand.h"
#include "Features/Laboratory/LaboratoryQuestInitCommand.h"
#include "Features/LaboratoryDungeon/LaboratoryDungeonInitializeCommand.h"
#include "Features/Mansion/MansionTeleportInitCommand.h"
#include "Features/Mounts/MountApplyUpgradesCommand.h"
#include "Features/Mounts/MountGarageInitCommand.h"
#include "Features/Mounts/MountsInitializeCommand.h"
#include "Features/Notifications/CreateGameNotificationsCommand.h"
#include "Features/Notifications/Push/PushNotifications.h"
#include "Features/PlayableResources/PlayableResourceSubsystems.h"
#include "Features/Quests/QuestCommands.h"
#include "Features/Simulation/BuildSimulationCacheCommand.h"
#include "Features/Sounds/SoundCommands.h"
#include "Features/SpecialOffers/CreateSpecialOffersCommand.h"
#include "Features/Sprites/SpriteConsoleCommands.h"
#include "Features/Training/CreateTrainingCommand.h"
#include "Features/Training/InitializeUpgradesCommand.h"
#include "Features/User/UserCommands.h"
#include "Features/Workshop/WorkshopInitializeCommand.h"
#include "Game/CheatVariables.h"
#include "Game/Keys/SoundKeys.h"
#include "Game/UI/UIModule.h"

namespace Orvane::Features::Initializing {

// Creation is queued ahead of the matching set-up: CreateBusinessesCommand before
// InitializeBusinessesCommand, CreateExpensiveTrainingCommand before
// ExpensiveTrainingInitializeCommand, CreateQuestCommand before QuestUpdateStateCommand. Keep that
// order when adding a pair. Because a command waits for its own runner's step, its place in this
// list does not by itself decide when it runs relative to commands of other runners.
void OrvaneInitializer::QueueStartupCommands(Core::GameContext& context) {
    // Queued in this order; each runs in its own runner's frame step.
    Core::Execute(context, User::UserSessionUpdateCommand{});
    // The leading empty braces leave the first part of the aggregate at its defaults, so that
    // false reaches the field after it. The other commands with arguments are built the same way.
    Core::Execute(context, Character::AssemblyCharacterCommand{{}, false});
    Core::Execute(context, Character::UpdateCharacterViewCommand{});
    Core::Execute(context, PlayableResources::CreateResourcesCommand{});
    Core::Execute(context, Business::CreateBusinessesCommand{});
    Core::Execute(context, Gates::CreateGatesCommand{});
    Core::Execute(context, FreshBusiness::FreshBusinessCommand{});
    Core::Execute(context, House::HouseCreateCommand{});
    Core::Execute(context, GunSmith::GunSmithCreateAndInitializeCommand{});
    Core::Execute(context, Training::CreateTrainingCommand{});
    Core::Execute(context, EliteTraining::ELiteTrainingCreateCommand{});
    Core::Execute(context, ExpensiveTraining::CreateExpensiveTrainingCommand{});
    Core::Execute(context, Quests::CreateQuestCommand{});
    Core::Execute(context, Quests::QuestUpdateStateCommand{});
    Core::Execute(context, Cars::CarCreateCommand{});
    Core::Execute(context, Training::InitializeUpgradesCommand{});
    Core::Execute(context, ExpensiveTraining::ExpensiveTrainingInitializeCommand{});
    Core::Execute(context, Business::InitializeBusinessesCommand{});
    Core::Execute(context, Mounts::MountsInitializeCommand{});
    Core::Execute(context, Mounts::MountApplyUpgradesCommand{});
    Core::Execute(context, Mounts::MountGarageInitCommand{});
    Core::Execute(context, Enemies::EnemySpawnRepoCommand{});
    Core::Execute(context, Notifications::CreateGameNotificationsCommand{});
    Core::Execute(context, Ads::AdsInitializeCommand{});
    Core::Execute(context, BigGoal::BigGoalCommand{});
    Core::Execute(context, SpecialOffers::CreateSpecialOffersCommand{});
    // Groups and channels are queued before the notification command that follows, as a channel
    // has to exist before a notification can be posted to it.
    Core::Execute(context, Notifications::Push::CreateNotificationsGroupsAndChannelsCommand{});
    Core::Execute(context, Notifications::Push::CreateNotificationsCommand{{}, "NORMAL_PUSH", 4});
    Core::Execute(context, UI::OpenWindowCommand{{}, "HUD"});
    Core::Execute(context, Sounds::SoundSettingsInitCommand{});
    Core::Execute(context, Sounds::PlaySoundCommand{{}, std::string(Keys::SoundKeys::BACKGROUND), 1});
    Core::Execute(context, Heist::HeistInitializeCommand{});
    Core::Execute(context, Workshop::WorkshopInitializeCommand{});
    Core::Execute(context, Heist::HeistQuestInitCommand{});
    Core::Execute(context, Laboratory::LaboratoryInitializeCommand{});
    Core::Execute(context, LaboratoryDungeon::LaboratoryDungeonInitializeCommand{});
    Core::Execute(context, Laboratory::LaboratoryQuestInitCommand{});
    Core::Execute(context, Laboratory::LabApplyUpgradesCommand{});
    Core::Execute(context, Mansion::MansionTeleportInitCommand{});
    Core::Execute(context, BossesMap::BossCoreSetupCommand{});
    Core::Execute(context, ItemsMerge::ItemsMergeInitializeCommand{});
    Core::Execute(context, GunStore::GunStoreInitCommand{});
    Core::Execute(context, Birds::BirdTriggersInitializeCommand{});
    Core::Execute(context, Cutscene::CutscenesInitializeOrCreateCommand{});
    Core::Execute(context, Enemies::EnemySpawnsInitializeCommand{});
    // Queued last, behind the commands that create and set up the game's objects.
    Core::Execute(context, Simulation::BuildSimulationCacheCommand{});
}

Engine::Task<void> OrvaneInitializer::Initialize(Core::GameContext& context,
                                                 Core::ILoadingTracker& loadingTracker) {
    // Taken before the first suspension; the frame wait and the check after it both use this
    // token.
    const Engine::CancellationToken alive = lifetime.Token();
    // Both sets of console commands are added before the first await, so they are already there
    // while the framework is still loading.
    StartupConsoleCommands::Add(context);
    Sprites::SpriteConsoleCommands::Add();
    Core::DebugTimer::Step("GameInitializer");
    // Nothing below runs until the framework has finished. If it throws, no start-up command is
    // queued and the frame passes never begin.
    co_await GameInitializer::Initialize(context, loadingTracker);
    Core::DebugTimer::Step("Executing Commands");
    QueueStartupCommands(context);
    // Only the tracker's address goes into the process, so the caller must keep the tracker alive
    // until the process is done with it.
    Core::ExecuteProcess(context, CompleteInitializationProcess{{}, &loadingTracker});
    Core::DebugTimer::Step("Complete Initialization Process");
    // The step log is closed before the frame wait, so that wait does not appear in it as part of
    // the boot.
    Core::DebugTimer::Stop();
    // Sends what has been buffered up to this point; the two analytics commands further down are
    // issued after this flush.
    Engine::Services::Analytics().SendEventsBuffer();
    co_await Engine::NextFrame(alive);
    // Throws if this object's lifetime was cancelled during the wait, which skips the analytics
    // below and leaves the completion flag false.
    alive.ThrowIfCancellationRequested();
    // Runs on the spot instead of being queued, so the count is taken here, after the framework's
    // initialisation and before the first pass.
    Core::ExecuteImmediate(context, Analytics::AnalyticsCommand::Create("SystemInitializing", "Systems Count",
                                                                        frameLoop.updates.length));
    // Unlike the count above, this one is queued and waits for a frame pass.
    Core::Execute(context, User::UserInitAnalyticsEventCommand{});
    // Must stay the last step: once it is true, UpdatePass starts running subsystems and with them
    // the queued commands.
    initializationCompleted = true;
}

void OrvaneInitializer::UpdatePass() {
    if (!initializationCompleted)
        return;
    frameLoop.FillUpdateVars();
    // Set after FillUpdateVars and before RunUpdates, so every subsystem in this pass sees the
    // same shifted time.
    frameLoop.updateVars.totalSeconds = Inventory::CheatVariables::TotalSeconds();
    // No exception leaves the pass. One derived from std::exception is logged with its own
    // message; anything else thrown carries no readable text and gets the fixed one.
    try {
        frameLoop.RunUpdates();
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
    } catch (...) {
        Engine::Log::Error("Unknown error in a subsystem update");
    }
}

// The console commands go first, so that "print character" has let go of the context by the time
// the base class tears down.
void OrvaneInitializer::OnDestroy() {
    StartupConsoleCommands::Remove();
    Sprites::SpriteConsoleCommands::Remove();
    GameInitializer::OnDestroy();
}

}  // namespace Orvane::Features::Initializing
