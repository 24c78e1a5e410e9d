/*
 * Runs the command that initialises all registered repositories, from registration to clean-up.
 * The registry creates them, attaches them to the data model and fills the context's bin; the
 * runner then initialises them when the command is executed. The order is read twice, from the
 * shared journal and from the log.
 */
#include "Core/Repositories/InitializeRepositoriesCommand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Commands/Command.h"
#include "Core/Repositories/RepositoriesRegistry.h"
#include "Core/SaveTree/DataModel.h"
#include "RepositoryFixture.h"
#include "Support/LogCapture.h"

namespace {

using namespace Orvane::Core;
using namespace Orvane::Tests::Repos;
using Orvane::Engine::LogLevel;
using Orvane::Tests::LogCapture;

TEST(InitializeRepositoryCommandRunner, InitialisesTheRepositoriesInRegistrationOrderAndLogsEach) {
    GameContext ctx;
    DataModel main;
    RepositoriesRegistry registry;
    registry.Init(ctx);
    // The names are not registered in alphabetical order, so a sorted run would not pass for
    // registration order.
    registry.Register<ItemRepository>();
    registry.Register<BetaRepository>();
    registry.Register<AlphaRepository>();
    registry.SetUp(main);
    registry.Apply(ctx);

    InitializeRepositoryCommandRunner runner;
    runner.OnAwake(ctx);
    runner.OnStart(ctx);
    // The journal is shared by the whole process, so it is cleared to hold only what the command
    // causes.
    initJournal.clear();
    LogCapture log;
    ExecuteImmediate(ctx, InitializeRepositoriesCommand{});

    EXPECT_EQ(initJournal, (std::vector<std::string>{"Item", "Beta", "Alpha"}));
    EXPECT_EQ(log.Texts(LogLevel::Info),
              (std::vector<std::string>{"Repositories initialization: 3", "ItemRepository", "BetaRepository",
                                        "AlphaRepository"}));
    EXPECT_NE(ctx.Get<AlphaRepository>()->model, nullptr);

    // The loop walks the registry's own list because disposing the repositories empties the bin,
    // as the check below shows.
    for (IModelRepository<>* repository : registry.repositories)
        repository->Dispose(ctx);
    runner.Dispose();
    EXPECT_EQ(ctx.GetBin<IModelRepository<>*>().elems.length, 0);
    EXPECT_EQ(ctx.GetBin<ICommandRunner<InitializeRepositoriesCommand>*>().elems.length, 0);
}

}  // namespace
