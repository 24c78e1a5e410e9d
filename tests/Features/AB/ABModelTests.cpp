/*
 * Exercises the model that decides which variant letter a save has for each configured test. Init
 * draws provisional letters from the designer's list, and CreateABModels later lays the remote
 * values over them: a bare list reaches the tests of a new save, "+" also admits an old save's
 * unassigned test, and "*" redraws an assigned one. The fixture supplies an in-memory save, config
 * and remote source, and results are read back from the save records and the recorded analytics
 * events. Build has to run before the fixture's model is used.
 */
#include "Features/AB/ABModel.h"

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Core/Commands/Command.h"
#include "Core/Context/GameContext.h"
#include "Engine/Random.h"
#include "Engine/Services/RemoteConfig.h"
#include "Features/Analytics/AnalyticsCommand.h"
#include "Support/LogCapture.h"

namespace Orvane::Features::AB {
namespace {

using Analytics::AnalyticsCommand;

// A fetched configuration held in memory.
class FakeRemote final : public Engine::IRemoteConfig {
public:
    // The transparent comparator lets find take a string_view without building a std::string
    // first.
    std::map<std::string, std::string, std::less<>> values;

    // The tests hand this object straight to CreateABModels, so a fetch has nothing to do here and
    // the completion handler below is dropped.
    Engine::Task<void> FetchConfigs(const Engine::RemoteConfigAttributes&,
                                    const Engine::RemoteConfigAttributes&) override {
        return Engine::CompletedTask();
    }
    Engine::RemoteConfigHandlerId AddFetchCompleted(
        std::function<void(const Engine::RemoteConfigResponse&)>) override {
        return 1;
    }
    void RemoveFetchCompleted(Engine::RemoteConfigHandlerId) override {}
    bool HasKey(std::string_view key) const override { return values.find(key) != values.end(); }
    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        const auto it = values.find(key);
        return it != values.end() ? it->second : std::string(defaultValue);
    }
};

class EventRecorder final : public Core::ICommandRunner<AnalyticsCommand> {
public:
    std::vector<std::pair<std::string, std::string>> events;
    void Run(AnalyticsCommand command, Core::GameContext&) override {
        events.emplace_back(command.event, command.parameters);
    }
};

class ABModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The recorder must be registered before Build, because Init already reports the
        // provisional draws as an event.
        Add(ctx.GetBin<Core::ICommandRunner<AnalyticsCommand>*>(), &recorder);
        // A fixed seed makes the draws repeat from run to run. Where a list has two letters the
        // tests still accept either, so they do not depend on the generator's sequence.
        Engine::Random::Global().Seed(7);
    }

    // Makes a fresh model over the same data, so whatever a test wrote into the save beforehand is
    // what Init finds.
    ABModel& Build(std::vector<ABTestConfig> tests) {
        config.abTestConfigs = std::move(tests);
        model = std::make_unique<ABModel>(ctx);
        model->Init(data, config);
        return *model;
    }
    // Asking for a key that has no record yet creates one, so this never fails on a missing test.
    ABTestData& Test(std::string_view key) { return data.abTests->GetOrCreate(key); }
    // A test the remote configuration assigned in an earlier run.
    void Assigned(std::string_view key, const char* variant) {
        ABTestData& test = Test(key);
        test.variant->Value(std::string(variant));
        // With these flags set, Init keeps the stored letter and draws no provisional one.
        test.initialized->Value(true);
        test.preInitialized->Value(true);
    }

    Core::GameContext ctx;
    EventRecorder recorder;
    ABData data;
    ABConfig config;
    std::unique_ptr<ABModel> model;
    FakeRemote remote;
};

using Events = std::vector<std::pair<std::string, std::string>>;

TEST_F(ABModelTest, ANewSaveDrawsProvisionalVariantsOnceAndTakesEveryRemoteTest) {
    ABModel& ab = Build({{"X", "A"}});
    EXPECT_EQ(ab.GetVariant("X"), "A");
    EXPECT_TRUE(Test("X").preInitialized->Value());
    // The provisional event carries only the letter, without the remote value and change count
    // that the "AB" event adds.
    EXPECT_EQ(recorder.events, (Events{{"AB failed to initialize", R"({"X":"A"})"}}));

    recorder.events.clear();
    remote.values["X"] = "AB";
    ab.CreateABModels(remote);
    const std::string variant = ab.GetVariant("X");
    ASSERT_TRUE(variant == "A" || variant == "B") << variant;
    EXPECT_TRUE(Test("X").initialized->Value());
    EXPECT_EQ(Test("X").timesChanged->Value(), 0);
    EXPECT_TRUE(data.oldUser->Value());
    // The value joins the remote text, the drawn letter and the change count: drawing B from "AB"
    // gives "AB_B_0". The count stays 0 even when B replaces the provisional A, because a first
    // remote assignment is not a change.
    EXPECT_EQ(recorder.events, (Events{{"AB", R"({"X":"AB_)" + variant + R"(_0"})"}}));

    // The next launch draws no provisional variant again.
    recorder.events.clear();
    ABModel again(ctx);
    again.Init(data, config);
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_EQ(again.GetVariant("X"), variant);
}

TEST_F(ABModelTest, ProvisionalVariantsComeFromTheDesignersLetters) {
    ABModel& ab = Build({{"X", "BBB"}, {"Y", "CD"}});
    // Repeated letters leave only one possible outcome, so this draw can be checked exactly,
    // unlike the one from "CD".
    EXPECT_EQ(ab.GetVariant("X"), "B");
    const std::string y = ab.GetVariant("Y");
    EXPECT_TRUE(y == "C" || y == "D") << y;
}

TEST_F(ABModelTest, AnOldSaveTakesANewTestOnlyWithAPlus) {
    data.oldUser->Value(true);
    ABModel& ab = Build({{"Y", "A"}});
    recorder.events.clear();

    remote.values["Y"] = "CD";
    ab.CreateABModels(remote);
    // A bare list is ignored because the save is already an old user's and Y was never assigned,
    // so Y stays on its provisional letter and open to a later "+".
    EXPECT_EQ(ab.GetVariant("Y"), "A");
    EXPECT_FALSE(Test("Y").initialized->Value());
    EXPECT_TRUE(recorder.events.empty());

    remote.values["Y"] = "+CD";
    ab.CreateABModels(remote);
    const std::string variant = ab.GetVariant("Y");
    ASSERT_TRUE(variant == "C" || variant == "D") << variant;
    EXPECT_EQ(recorder.events, (Events{{"AB", R"({"Y":"+CD_)" + variant + R"(_0"})"}}));

    // Once assigned, a "+" value no longer changes it.
    recorder.events.clear();
    remote.values["Y"] = "+E";
    ab.CreateABModels(remote);
    EXPECT_EQ(ab.GetVariant("Y"), variant);
    EXPECT_TRUE(recorder.events.empty());
}

TEST_F(ABModelTest, AStarRedrawsAnAssignedTestAndCountsOnlyRealChanges) {
    data.oldUser->Value(true);
    Assigned("Z", "A");
    ABModel& ab = Build({{"Z", "A"}});

    // The redraw can only give A again, so nothing counts as changed and no event goes out.
    remote.values["Z"] = "*A";
    ab.CreateABModels(remote);
    EXPECT_EQ(ab.GetVariant("Z"), "A");
    EXPECT_TRUE(recorder.events.empty());

    remote.values["Z"] = "*B";
    ab.CreateABModels(remote);
    EXPECT_EQ(ab.GetVariant("Z"), "B");
    EXPECT_EQ(Test("Z").timesChanged->Value(), 1);
    // Going from A to B is a real change, so the count rises from 0 to 1 and shows as the last
    // part of the event value.
    EXPECT_EQ(recorder.events, (Events{{"AB", R"({"Z":"*B_B_1"})"}}));

    remote.values["Z"] = "*+";  // no letters: nothing to draw
    ab.CreateABModels(remote);
    EXPECT_EQ(ab.GetVariant("Z"), "B");
}

TEST_F(ABModelTest, TestsAreAppliedInReverseDesignerOrder) {
    ABModel& ab = Build({{"X", "A"}, {"Y", "A"}});
    ASSERT_EQ(ab.abModels.size(), 2u);
    // The designer listed X before Y, yet the model stores Y first.
    EXPECT_EQ(ab.abModels[0]->Key(), "Y");
    recorder.events.clear();
    remote.values = {{"X", "B"}, {"Y", "C"}};
    ab.CreateABModels(remote);
    // Both bare lists are taken in a single call, so handling Y must not yet turn the save into an
    // old user's, or X would be refused.
    EXPECT_EQ(recorder.events, (Events{{"AB", R"({"Y":"C_C_0"})"}, {"AB", R"({"X":"B_B_0"})"}}));
}

TEST_F(ABModelTest, UnknownAndUnfetchedTests) {
    ABModel& ab = Build({{"X", "A"}});
    remote.values["NotConfigured"] = "B";
    ab.CreateABModels(remote);
    ABTestModel* test = nullptr;
    EXPECT_FALSE(ab.TryGetAB("NotConfigured", test));
    EXPECT_EQ(test, nullptr);
    // An unknown key reads as variant A instead of failing, even though the remote source has a
    // value for it.
    EXPECT_EQ(ab.GetVariant("NotConfigured"), "A");
    EXPECT_FALSE(ab.TryGetAB("x", test));  // keys are case-sensitive

    // The fetch lacked X: X keeps its provisional variant, but the save is an old user's from now on.
    ASSERT_TRUE(ab.TryGetAB("X", test));
    // An empty optional means that no remote letters were read in this run, which is different
    // from a list with one letter.
    EXPECT_FALSE(test->variantList.has_value());
    EXPECT_FALSE(Test("X").initialized->Value());
    EXPECT_TRUE(data.oldUser->Value());
}

// The variant comes from the save file: a newline or an escape sequence in it must not forge or colour
// a log line.
TEST_F(ABModelTest, AVariantFromTheSaveReachesTheLogPrintable) {
    Assigned("X", "B\n[error] forged\x1b[31m");
    // The capture has to exist before Build, since the line under test is written during Init.
    Tests::LogCapture log;
    Build({{"X", "A"}});
    EXPECT_EQ(log.Texts(Engine::LogLevel::Info),
              (std::vector<std::string>{R"([AB TESTS] Test - X - use variant - B\x0a[error] forged\x1b[31m)",
                                        "[AB TESTS] Initialization complete!"}));
}

TEST_F(ABModelTest, TheRemoteValueIsEscapedInTheEvent) {
    ABModel& ab = Build({{"X", "A"}});
    recorder.events.clear();
    // The remote text is a plus, a quote and a backslash, and either of the last two can be the
    // drawn letter. Parsing the event proves that both the text and the letter were escaped.
    const std::string raw = R"(+"\)";
    remote.values["X"] = raw;
    ab.CreateABModels(remote);
    ASSERT_EQ(recorder.events.size(), 1u);
    const nlohmann::json parameters = nlohmann::json::parse(recorder.events[0].second);
    ASSERT_EQ(parameters.size(), 1u);
    EXPECT_EQ(parameters.at("X"), raw + "_" + ab.GetVariant("X") + "_0");
}

TEST_F(ABModelTest, SwitchStepsThroughTheRemoteLetters) {
    ABModel& ab = Build({{"X", "A"}});
    ABTestModel* test = nullptr;
    ASSERT_TRUE(ab.TryGetAB("X", test));
    test->Switch();  // no remote letters yet
    EXPECT_EQ(test->Variant(), "A");

    remote.values["X"] = "A";
    ab.CreateABModels(remote);
    // The remote value gave one letter only, so the list is replaced by hand to have something to
    // step through: A to B, then C, then back to A.
    test->variantList = std::vector<std::string>{"A", "B", "C"};
    test->Switch();
    EXPECT_EQ(test->Variant(), "B");
    // Only the step to B is checked as disabled and the return to A as enabled.
    EXPECT_FALSE(test->IsEnabled());
    test->Switch();
    test->Switch();
    EXPECT_EQ(test->Variant(), "A");
    EXPECT_TRUE(test->IsEnabled());
}

TEST(ABData, SavesUnderItsKeys) {
    ABData data;
    ABTestData& test = data.abTests->GetOrCreate("X");
    std::vector<std::string> keys;
    for (const auto& entry : data.baseDataModels())
        keys.emplace_back(entry.key);
    for (const auto& entry : test.baseDataModels())
        keys.emplace_back(entry.key);
    // These strings name the fields inside a save, so a changed key would no longer match saves
    // that were already written.
    EXPECT_EQ(keys, (std::vector<std::string>{"old_user", "ab_tests", "variant", "times_changed",
                                              "initialized", "preInitialized"}));
}

}  // namespace
}  // namespace Orvane::Features::AB
