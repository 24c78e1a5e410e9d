#include "Features/AB/ABRepository.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Commands/Command.h"
#include "Core/Context/GameContext.h"
#include "Core/Repositories/RepositoryFixture.h"
#include "Engine/Files.h"
#include "Engine/FrameDriver.h"
#include "Features/AB/ABModule.h"
#include "Features/Analytics/AnalyticsCommand.h"
#include "Support/HexBytes.h"
#include "Support/LogCapture.h"
#include "Support/MainSaveTree.h"
#include "Support/TempDirectory.h"

namespace Orvane::Features::AB {
namespace {

using Analytics::AnalyticsCommand;
using Events = std::vector<std::pair<std::string, std::string>>;
using Tests::Repos::KeyHex;

class EventRecorder final : public Core::ICommandRunner<AnalyticsCommand> {
public:
    Events events;
    void Run(AnalyticsCommand command, Core::GameContext&) override {
        events.emplace_back(command.event, command.parameters);
    }
};

// A game as far as the A/B tests go: the save tree with "main", the repository set up under it, the
// save read into it and InitABCommand run. Restart() saves, drops everything and starts from the bytes.
class ABRepositoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Files::InitPersistent(directory.Path().string());
        driver.SetFrameStep(0.1f);
        Add(ctx.GetBin<Core::ICommandRunner<AnalyticsCommand>*>(), &recorder);
        config.abTestConfigs = {{"WithMansion", "B"}};
        ctx.Set<ABConfig>(&config);
    }
    void TearDown() override {
        if (module != nullptr)
            module->Dispose(ctx);
    }

    void Start(const std::vector<uint8_t>& saved) {
        if (module != nullptr)
            module->Dispose(ctx);
        module = std::make_unique<ABModule>();
        repository = std::make_unique<ABRepository>();
        tree.Build(*repository, saved);
        ctx.Set<ABRepository>(repository.get());
        module->Init(ctx);
        Core::ExecuteImmediate(ctx, InitABCommand{});
    }

    std::vector<uint8_t> Save() const { return tree.Save(); }

    void Restart() { Start(Save()); }

    void WriteRemoteConfig(std::string_view text) const {
        Engine::Files::Persistent().WriteAllBytes(
            Engine::LocalRemoteConfig::FileName,
            {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
    }

    // "ab_data" under "main" with one test; the letter as its one-character text.
    static std::string SavedHex(const char* oldUser, char variant, const char* initialized) {
        return "81 " + KeyHex("main") + " 81 " + KeyHex("ab_data") + " 82 " + KeyHex("old_user") + " " +
               oldUser + " " + KeyHex("ab_tests") + " 81 " + KeyHex("WithMansion") + " 84 " +
               KeyHex("variant") + " " + KeyHex(std::string(1, variant)) + " " + KeyHex("times_changed") +
               " 00 " + KeyHex("initialized") + " " + initialized + " " + KeyHex("preInitialized") + " c3";
    }

    ABModel& Model() const { return *repository->model; }

    Tests::TempDirectory directory;
    Engine::FrameDriver driver;
    Tests::LogCapture log;
    Core::GameContext ctx;
    EventRecorder recorder;
    ABConfig config;
    // Destroyed from the bottom up: the module first, the tree last.
    Tests::MainSaveTree tree;
    std::unique_ptr<ABRepository> repository;
    std::unique_ptr<ABModule> module;
};

TEST_F(ABRepositoryTest, ANewSaveGetsTheProvisionalDefaultOnceAndSavesItUnderAbData) {
    Start({});
    EXPECT_EQ(ctx.Get<ABModel>(), repository->model.get());
    EXPECT_EQ(Model().GetVariant("WithMansion"), "B");
    EXPECT_EQ(recorder.events, (Events{{"AB failed to initialize", R"({"WithMansion":"B"})"}}));
    EXPECT_EQ(Tests::ToHex(Save()), SavedHex("c2", 'B', "c2"));

    // The next launch keeps the drawn letter and draws no other, even when the designer's letters change.
    config.abTestConfigs = {{"WithMansion", "C"}};
    recorder.events.clear();
    Restart();
    EXPECT_EQ(Model().GetVariant("WithMansion"), "B");
    EXPECT_TRUE(recorder.events.empty());
}

TEST_F(ABRepositoryTest, ARemoteAssignmentIsSavedAndSurvivesAReloadWithoutAFetch) {
    WriteRemoteConfig(R"({"WithMansion":"D"})");
    Start({});
    driver.RunFrames(10);
    ASSERT_TRUE(module->FetchCompleted());
    EXPECT_EQ(Model().GetVariant("WithMansion"), "D");
    const std::vector<uint8_t> saved = Save();
    EXPECT_EQ(Tests::ToHex(saved), SavedHex("c3", 'D', "c3"));

    // The service has nothing for the test now: the saved assignment stands and is saved unchanged.
    Engine::Files::Persistent().Delete(Engine::LocalRemoteConfig::FileName);
    recorder.events.clear();
    Start(saved);
    driver.RunFrames(10);
    ASSERT_TRUE(module->FetchCompleted());
    EXPECT_EQ(Model().GetVariant("WithMansion"), "D");
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_EQ(Save(), saved);
}

}  // namespace
}  // namespace Orvane::Features::AB
