/*
 * Checks that a table of start-up commands is wired to the running game. Each row hides one
 * command type behind function pointers, which queue a command, count the waiting ones and count
 * the listed runners. The test boots a game, checks the runner count of each row and queues its
 * command twice, then runs one frame and expects empty queues and an error-free log. A command
 * joins the check by getting a row in the table.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Core/Commands/Command.h"
#include "Core/Context/GameContext.h"
#include "Features/Ads/AdsInitializeCommand.h"
#include "Features/BossesMap/BossCoreSetupCommand.h"
#include "Features/Business/CreateBusinessesCommand.h"
#include "Features/Business/InitializeBusinessesCommand.h"
#include "Features/EliteTraining/ELiteTrainingCreateCommand.h"
#include "Features/ExpensiveTraining/CreateExpensiveTrainingCommand.h"
#include "Features/ExpensiveTraining/ExpensiveTrainingInitializeCommand.h"
#include "Features/FreshBusiness/FreshBusinessCommand.h"
#include "Features/Gates/CreateGatesCommand.h"
#include "Features/GunSmith/GunSmithCreateAndInitializeCommand.h"
#include "Features/GunStore/GunStoreInitCommand.h"
#include "Features/Heist/HeistInitializeCommand.h"
#include "Features/Heist/HeistQuestInitCommand.h"
#include "Features/House/HouseCreateCommand.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/ItemsMerge/ItemsMergeInitializeCommand.h"
#include "Features/Laboratory/LabApplyUpgradesCommand.h"
#include "Features/Laboratory/LaboratoryInitializeCommand.h"
#include "Features/Laboratory/LaboratoryQuestInitCommand.h"
#include "Features/LaboratoryDungeon/LaboratoryDungeonInitializeCommand.h"
#include "Features/Mansion/MansionTeleportInitCommand.h"
#include "Features/Mounts/MountApplyUpgradesCommand.h"
#include "Features/Mounts/MountGarageInitCommand.h"
#include "Features/Mounts/MountsInitializeCommand.h"
#include "Features/Simulation/BuildSimulationCacheCommand.h"
#include "Features/SpecialOffers/CreateSpecialOffersCommand.h"
#include "Features/Training/CreateTrainingCommand.h"
#include "Features/Training/InitializeUpgradesCommand.h"
#include "Features/Workshop/WorkshopInitializeCommand.h"
#include "Support/GameHarness.h"

using namespace Orvane;
using namespace Orvane::Tests;

namespace {

// One command type behind plain function pointers, so that rows for different types fit in one
// vector and one loop can test them all.
struct StartUpCommand {
    std::string name;
    // Queues a default-constructed command, which waits in its bin until a frame runs.
    void (*queue)(Core::GameContext& ctx);
    // Gives the number of commands of this type still waiting in the context.
    int32_t (*pending)(Core::GameContext& ctx);
    // Gives the number of runners the context lists for this type, whether or not a command is
    // waiting.
    int32_t (*runners)(Core::GameContext& ctx);
};

// Builds the row for TC, which has to be default-constructible. The type is fixed inside the three
// lambdas, so the row itself needs no template.
template <class TC>
StartUpCommand Of(const char* name) {
    // The lambdas capture nothing, which is what lets them convert to the plain function pointers
    // of the row. Commands and runners sit in different bins: one keyed by TC, the other by a
    // pointer to its runner interface.
    return {name, [](Core::GameContext& ctx) { Core::Execute(ctx, TC{}); },
            [](Core::GameContext& ctx) { return ctx.GetBin<TC>().elems.length; },
            [](Core::GameContext& ctx) { return ctx.GetBin<Core::ICommandRunner<TC>*>().elems.length; }};
}

// Built before main runs, which works because a row holds just a string and function pointers and
// needs no game. The name is typed by hand and serves the failure messages, so keep it in step
// with the type beside it.
const std::vector<StartUpCommand> Commands = {
    Of<Features::Business::CreateBusinessesCommand>("CreateBusinessesCommand"),
    Of<Features::Gates::CreateGatesCommand>("CreateGatesCommand"),
    Of<Features::FreshBusiness::FreshBusinessCommand>("FreshBusinessCommand"),
    Of<Features::House::HouseCreateCommand>("HouseCreateCommand"),
    Of<Features::GunSmith::GunSmithCreateAndInitializeCommand>("GunSmithCreateAndInitializeCommand"),
    Of<Features::Training::CreateTrainingCommand>("CreateTrainingCommand"),
    Of<Features::EliteTraining::ELiteTrainingCreateCommand>("ELiteTrainingCreateCommand"),
    Of<Features::ExpensiveTraining::CreateExpensiveTrainingCommand>("CreateExpensiveTrainingCommand"),
    Of<Features::Training::InitializeUpgradesCommand>("InitializeUpgradesCommand"),
    Of<Features::ExpensiveTraining::ExpensiveTrainingInitializeCommand>("ExpensiveTrainingInitializeCommand"),
    Of<Features::Business::InitializeBusinessesCommand>("InitializeBusinessesCommand"),
    Of<Features::Mounts::MountsInitializeCommand>("MountsInitializeCommand"),
    Of<Features::Mounts::MountApplyUpgradesCommand>("MountApplyUpgradesCommand"),
    Of<Features::Mounts::MountGarageInitCommand>("MountGarageInitCommand"),
    Of<Features::Ads::AdsInitializeCommand>("AdsInitializeCommand"),
    Of<Features::SpecialOffers::CreateSpecialOffersCommand>("CreateSpecialOffersCommand"),
    Of<Features::Heist::HeistInitializeCommand>("HeistInitializeCommand"),
    Of<Features::Workshop::WorkshopInitializeCommand>("WorkshopInitializeCommand"),
    Of<Features::Heist::HeistQuestInitCommand>("HeistQuestInitCommand"),
    Of<Features::Laboratory::LaboratoryInitializeCommand>("LaboratoryInitializeCommand"),
    Of<Features::LaboratoryDungeon::LaboratoryDungeonInitializeCommand>("LaboratoryDungeonInitializeCommand"),
    Of<Features::Laboratory::LaboratoryQuestInitCommand>("LaboratoryQuestInitCommand"),
    Of<Features::Laboratory::LabApplyUpgradesCommand>("LabApplyUpgradesCommand"),
    Of<Features::Mansion::MansionTeleportInitCommand>("MansionTeleportInitCommand"),
    Of<Features::BossesMap::BossCoreSetupCommand>("BossCoreSetupCommand"),
    Of<Features::ItemsMerge::ItemsMergeInitializeCommand>("ItemsMergeInitializeCommand"),
    Of<Features::GunStore::GunStoreInitCommand>("GunStoreInitCommand"),
    Of<Features::Simulation::BuildSimulationCacheCommand>("BuildSimulationCacheCommand"),
};

TEST(StartUpRunnersTest, EveryStartUpCommandOfTheFeaturesStillToComeIsTakenByItsOneRunner) {
    GameHarness game;
    game.Boot();
    game.RunFrames(10);
    // The commands go to the booted game's own context, since that is where its runners are
    // listed.
    Core::GameContext& ctx = *game.Host().Boot()->gameContext;
    for (const StartUpCommand& command : Commands) {
        // All rows share the same check below, so the trace is what tells which command failed.
        SCOPED_TRACE(command.name);
        EXPECT_EQ(command.runners(ctx), 1) << "the game lists its runner once";
        command.queue(ctx);
        // The second copy shows that a runner empties its queue: one that took a single command a
        // frame would leave 1 pending below.
        command.queue(ctx);
    }
    // One frame has to take all 56 commands, two for each of the 28 rows.
    game.RunFrames(1);
    for (const StartUpCommand& command : Commands)
        EXPECT_EQ(command.pending(ctx), 0) << command.name;
    // The count covers the whole run, so an error during the boot fails the test as well as one
    // from the repeated commands.
    EXPECT_EQ(game.Log().Count(Engine::LogLevel::Error), 0u);
}

}  // namespace
