/*
 * Checks the module that answers InitABCommand: it builds the model from the saved data at once
 * and applies the remote values some frames later, when the fetch completes. The remote source is
 * a file in a temporary directory, and the frame driver moves time forward. The module needs an
 * ABConfig and a repository that has been set up in the context, and runs the command only between
 * Init and Dispose.
 */
#include "Features/AB/ABModule.h"

#include <gtest/gtest.h>

#include <string>

#include "Core/Commands/Command.h"
#include "Core/Context/GameContext.h"
#include "Engine/Files.h"
#include "Engine/FrameDriver.h"
#include "Support/LogCapture.h"
#include "Support/TempDirectory.h"

namespace Orvane::Features::AB {
namespace {

class ABModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Files::InitPersistent(directory.Path().string());
        // Ten frames of 0.1 seconds make one second, which is long enough for the fetch to finish.
        driver.SetFrameStep(0.1f);
        config.abTestConfigs = {{"WithMansion", "A"}, {"HeistAdSkip", "A"}};
        ctx.Set<ABConfig>(&config);
        // Setup creates the saved data under main; a repository without it makes InitABCommand
        // throw.
        repository.Setup(main);
        ctx.Set<ABRepository>(&repository);
    }
    // One test has already disposed the module by this point, so Dispose must tolerate a second
    // call.
    void TearDown() override { module.Dispose(ctx); }

    void WriteRemoteConfig(std::string_view text) const {
        Engine::Files::Persistent().WriteAllBytes(
            Engine::LocalRemoteConfig::FileName,
            {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
    }

    Tests::TempDirectory directory;
    Engine::FrameDriver driver;
    Tests::LogCapture log;
    Core::GameContext ctx;
    ABConfig config;
    Core::DataModel main;
    ABRepository repository;
    ABData& data() const { return *repository.abData; }
    ABModule module;
};

TEST_F(ABModuleTest, BuildsTheModelAtOnceAndAppliesTheFetchWhenItCompletes) {
    WriteRemoteConfig(R"({"WithMansion":"B"})");
    Core::ExecuteImmediate(ctx, InitABCommand{});
    EXPECT_EQ(repository.model, nullptr);  // not a runner before Init

    module.Init(ctx);
    EXPECT_EQ(ctx.Get<ABModule>(), &module);
    Core::ExecuteImmediate(ctx, InitABCommand{});
    ASSERT_NE(repository.model, nullptr);
    EXPECT_EQ(ctx.Get<ABModel>(), repository.model.get());
    // This is the designer's provisional letter, since no frame has run yet and the B in the file
    // is still unread by the model.
    EXPECT_EQ(repository.model->GetVariant("WithMansion"), "A");
    EXPECT_FALSE(module.FetchCompleted());

    driver.RunFrames(10);
    EXPECT_TRUE(module.FetchCompleted());
    EXPECT_EQ(repository.model->GetVariant("WithMansion"), "B");
    EXPECT_EQ(repository.model->GetVariant("HeistAdSkip"), "A");
    EXPECT_TRUE(data().oldUser->Value());
}

TEST_F(ABModuleTest, AMalformedRemoteConfigLeavesTheSaveAsItWas) {
    WriteRemoteConfig(R"({"WithMansion":)");
    module.Init(ctx);
    Core::ExecuteImmediate(ctx, InitABCommand{});
    driver.RunFrames(10);
    EXPECT_FALSE(module.FetchCompleted());
    // The save stays a new one, so a later good fetch can still assign bare remote values to it.
    EXPECT_FALSE(data().oldUser->Value());
    EXPECT_EQ(repository.model->GetVariant("WithMansion"), "A");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
}

TEST_F(ABModuleTest, NeedsTheSavedDataAndLeavesTheRunnersOnDispose) {
    module.Init(ctx);
    ABRepository notSetUp;
    ctx.Set<ABRepository>(&notSetUp);
    EXPECT_THROW(Core::ExecuteImmediate(ctx, InitABCommand{}), Core::MissingInstanceError);
    ctx.Set<ABRepository>(nullptr);
    EXPECT_THROW(Core::ExecuteImmediate(ctx, InitABCommand{}), Core::MissingInstanceError);
    // Neither failed command may leave a model published in the context.
    EXPECT_EQ(ctx.Find<ABModel>(), nullptr);
    module.Dispose(ctx);
    EXPECT_EQ(ctx.GetBin<Core::ICommandRunner<InitABCommand>*>().elems.length, 0);
}

}  // namespace
}  // namespace Orvane::Features::AB
