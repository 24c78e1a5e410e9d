/*
 * Checks that a jump along the play-time timeline puts the running game into the state a step
 * describes. The fixture swaps its own three steps into the context, and the tests reach them by
 * console line, which picks a step from the shared cheat time, or by pushing a step directly.
 * Either way the push writes the step's play time back to the cheat time, so the next relative
 * jump starts there. Further checks cover steps that must be refused whole and a walk along the
 * timeline the game ships with.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Context/GameContext.h"
#include "Engine/Console/Console.h"
#include "Features/EliteTraining/EliteTrainingRepository.h"
#include "Features/ExpensiveTraining/ExpensiveTrainingRepository.h"
#include "Features/FreshBusiness/FreshBusinessRepository.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/Gates/GatesRepository.h"
#include "Features/GunSmith/GunSmithRepository.h"
#include "Features/Inventory/PlayerModel.h"
#include "Features/Inventory/PlayerRepository.h"
#include "Features/Laboratory/LaboratoryRepository.h"
#include "Features/Mounts/MountRepository.h"
#include "Features/Simulation/SimulationData.h"
#include "Features/TimelineJump/TimelineJump.h"
#include "Features/Training/TrainingRepository.h"
#include "Game/CheatVariables.h"
#include "Support/BootedGame.h"

namespace Orvane::Features::TimelineJump {
namespace {

using Simulation::SimulationStepData;

// Three steps at 10, 20 and 30 minutes, told apart by their money; the first lists every part the jump
// pushes, the second closes a gate the first opened and wears other items.
class TimelineJumpTest : public Tests::BootedGame {
protected:
    void SetUp() override {
        BootedGame::SetUp();
        // Has to be read before the swap further down, as TearDown hands this pointer back.
        shipped = ctx->Find<Simulation::SimulationData>();
        SimulationStepData first = Step(10, 100);
        // Only the second number is non-zero, so the amount of 40 expected after the push can come
        // from no other field of this row.
        first.resourcesData.push_back({"Wood", 0.0, 40.0, 0.0, 0.0});
        first.itemsData = {{"New_Pistol", Game::ItemType::Weapon, 3, Game::Rarity::Rare, 25},
                           {"Cap", Game::ItemType::Helmet, 2, Game::Rarity::Common, 5}};
        first.gatesData = {{"Gates_1", true}, {"Gates_2", true}};
        first.businessesData = {{"Woodmill", {4, 5, 6, 2, 1, 1, 1}}};
        // A list with a row too few is refused, so the row counts are taken from the live models
        // and not written as numbers.
        first.trainingData = Lines(Training().modifiers.size(), 3);
        first.expensiveTrainingData = Lines(Advanced().upgrades.size(), 2);
        // The remainder keeps the levels between 0 and 4 for any number of upgrades: the fifth
        // gets 4 and the sixth starts again at 0.
        for (std::size_t i = 0; i < Coffee().upgradeModels.size(); ++i)
            first.eliteTrainingData.push_back({"Wood", Core::StatType::Damage, static_cast<int32_t>(i % 5)});
        first.gunStoreData = Simulation::SimulationGunStoreData{3, 1, 4, 40, 12};
        first.labData = Simulation::SimulationLaboratoryData{6, {{"unconfigured", 3}}};
        // The push must succeed despite the second key, which matches no mount upgrade. An unknown
        // gate, item or resource gets the whole step refused instead.
        first.mountData = {{"bike_speed", 4}, {"no_such_upgrade", 9}};
        SimulationStepData second = Step(20, 200);
        second.itemsData = {{"New_Uzi", Game::ItemType::Weapon, 5, Game::Rarity::Epic, 30}};
        second.gatesData = {{"Gates_2", false}};
        timeline.simulationStepsData = {first, second, Step(30, 300)};
        // The context is given a pointer to a member of this fixture, so the member must outlive
        // that use.
        ctx->Set<Simulation::SimulationData>(&timeline);
        // A time of 1 lies before the first step at 10, yet the first "timeline next" is expected
        // at 20: such a time already counts as standing on the first step.
        Game::CheatVariables::Current().time = 1.0f;
    }
    // Runs before the fixture's members are destroyed, so the context is not left with a pointer
    // to a dead timeline.
    void TearDown() override { ctx->Set<Simulation::SimulationData>(shipped); }

    static SimulationStepData Step(float playTime, double money) {
        SimulationStepData step;
        step.playTime = playTime;
        step.resourcesData = {{"Money", 1.0, money, money, 0.0}};
        return step;
    }
    // Every row is labelled Damage, so the levels 3, 4, 5 and so on can reach the right lines only
    // if rows are matched by position, not by stat.
    static std::vector<Simulation::SimulationTrainingData> Lines(std::size_t count, int32_t firstLevel) {
        std::vector<Simulation::SimulationTrainingData> lines;
        for (std::size_t i = 0; i < count; ++i)
            lines.push_back({Core::StatType::Damage, firstLevel + static_cast<int32_t>(i)});
        return lines;
    }
    double Money() const { return GameResources::ResourcesRepository::Of(*ctx).ModelOf("Money").Amount(); }
    Training::TrainingModel& Training() const { return *ctx->Find<Training::TrainingRepository>()->First(); }
    ExpensiveTraining::ExpensiveTrainingModel& Advanced() const {
        return *ctx->Find<ExpensiveTraining::ExpensiveTrainingRepository>()->Model();
    }
    EliteTraining::EliteTrainingModel& Coffee() const {
        return *ctx->Find<EliteTraining::EliteTrainingRepository>()->model;
    }
    Gates::GatesRepository& Gates() const { return *ctx->Find<Gates::GatesRepository>(); }
    const Inventory::PlayerModel& Player() const { return *ctx->Find<Inventory::PlayerRepository>()->model; }
    std::string Run(const std::string& line) const {
        Engine::Console::Current().Execute(line);
        return Engine::Console::Current().LastPrinted();
    }

    Simulation::SimulationData timeline;
    Simulation::SimulationData* shipped = nullptr;
};

TEST_F(TimelineJumpTest, NextWalksForwardAStepAPressAndStaysOnTheLastPrevStaysOnTheFirst) {
    struct Case {
        const char* line;
        float time;
        double money;
    };
    // The rows form one walk, each starting from the time the row before left behind, so they
    // can't be reordered. A time of 15 falls between two steps and takes the later one, 20, while
    // "cheat Set time" stays on the step of the current time.
    for (const Case& c : {Case{"timeline next", 20, 200}, Case{"timeline next", 30, 300},
                          Case{"timeline next", 30, 300}, Case{"timeline prev", 20, 200},
                          Case{"timeline prev", 10, 100}, Case{"timeline prev", 10, 100},
                          Case{"timeline at 15", 20, 200}, Case{"cheat Set next time", 30, 300},
                          Case{"cheat Set prev time", 20, 200}, Case{"cheat Set time", 20, 200}}) {
        SCOPED_TRACE(c.line);
        Run(c.line);
        EXPECT_EQ(Game::CheatVariables::Current().time, c.time) << "the step's play time is the next start";
        EXPECT_EQ(Money(), c.money);
    }
    // The reply counts steps from one, so index 2 is reported as step 3.
    EXPECT_EQ(Run("timeline at 30"), "timeline: step 3 of 3, play time 30 (district 0)");
}

TEST_F(TimelineJumpTest, APushReplacesTheListedPartsAndLeavesTheRestAlone) {
    SetTimeDataInternal(*ctx, timeline.simulationStepsData[0]);
    EXPECT_EQ(Money(), 100);
    EXPECT_EQ(GameResources::ResourcesRepository::Of(*ctx).ModelOf("Wood").Amount(), 40);
    const auto& woodmill = ctx->Find<FreshBusiness::FreshBusinessRepository>()->ModelOf("Woodmill");
    const std::vector<int32_t>& listed = timeline.simulationStepsData[0].businessesData[0].upgradesLevel;
    ASSERT_FALSE(woodmill.upgrades.empty());
    // Levels are matched by position. The step's list must be at least as long as the upgrades, or
    // listed[i] would read past its end.
    for (std::size_t i = 0; i < woodmill.upgrades.size(); ++i)
        EXPECT_EQ(woodmill.upgrades[i]->Level(), listed[i]) << "line " << i;
    const auto& items = Player().itemModels;
    // Fatal, because the lines below index both items.
    ASSERT_EQ(items.size(), 2u) << "the whole loadout is replaced";
    EXPECT_EQ(items[0]->Key(), "New_Pistol");
    EXPECT_EQ(items[0]->Tier(), 3) << "the snapshot's rarity is the tier less one";
    EXPECT_EQ(items[0]->Level(), 25);
    EXPECT_EQ(items[1]->Key(), "Cap");
    EXPECT_TRUE(items[0]->equipped && items[1]->equipped);
    for (std::size_t i = 0; i < Training().modifiers.size(); ++i)
        EXPECT_EQ(Training().modifiers[i]->Level(), 3 + static_cast<int32_t>(i));
    for (std::size_t i = 0; i < Advanced().upgrades.size(); ++i)
        EXPECT_EQ(Advanced().upgrades[i]->Lvl(), 2 + static_cast<int32_t>(i));
    for (std::size_t i = 0; i < Coffee().upgradeModels.size(); ++i)
        EXPECT_EQ(Coffee().upgradeModels[i]->Level(), static_cast<int32_t>(i % 5));
    const auto& smith = *ctx->Find<GunSmith::GunSmithRepository>()->data;
    // The level is the first number of the step's gun store row and the experience its fourth.
    EXPECT_EQ(smith.level->Value(), 3);
    EXPECT_EQ(smith.rollTotalExp->Value(), 40);
    EXPECT_EQ(ctx->Find<Laboratory::LaboratoryRepository>()->data->scientists->Value(), 6);
    // Upgrades the step does not name are expected at 0, and the 9 of the unmatched key must show
    // up nowhere.
    for (const auto& upgrade : ctx->Find<Mounts::MountRepository>()->model->upgrades)
        EXPECT_EQ(upgrade->Level(), upgrade->staticData->key == "bike_speed" ? 4 : 0) << upgrade->staticData->key;
    EXPECT_TRUE(Gates().Find("Gates_1")->IsOpen());
    EXPECT_TRUE(Gates().Find("Gates_2")->IsOpen());

    // Lands on top of the first push, so whatever this step leaves out must still show the first
    // step's values.
    SetTimeDataInternal(*ctx, timeline.simulationStepsData[1]);
    EXPECT_FALSE(Gates().Find("Gates_2")->IsOpen()) << "a gate the step lists closed closes again";
    EXPECT_TRUE(Gates().Find("Gates_1")->IsOpen()) << "a gate the step leaves out stays as it was";
    ASSERT_EQ(Player().itemModels.size(), 1u);
    EXPECT_EQ(Player().itemModels[0]->Key(), "New_Uzi");
    EXPECT_EQ(Training().modifiers[0]->Level(), 3) << "a step without training lines leaves the gym alone";
    // No console line ran in this test, so the push itself must have recorded the time.
    EXPECT_EQ(Game::CheatVariables::Current().time, 20);
}

TEST_F(TimelineJumpTest, AStepThatDoesNotFitTheGameIsRefusedBeforeAnythingChanges) {
    // Puts the game at 200 money, time 20, one item and Gates_2 closed. The spoiled steps are
    // built from the first step, which differs in all four, so a push that stopped halfway would
    // show.
    SetTimeDataInternal(*ctx, timeline.simulationStepsData[1]);
    struct Case {
        const char* what;
        // The lambdas below capture nothing, which is what lets them convert to a plain function
        // pointer.
        void (*spoil)(SimulationStepData&);
        const char* message;
    };
    for (const Case& c : {
             // The bad item follows two good ones, so checking items only while equipping them
             // would already have changed the loadout.
             Case{"unknown item last",
                  [](SimulationStepData& s) { s.itemsData.push_back({"Spork", Game::ItemType::Weapon, 0, {}, 1}); },
                  "'Spork'"},
             Case{"unknown gate", [](SimulationStepData& s) { s.gatesData.push_back({"Gates_99", true}); },
                  "'Gates_99'"},
             Case{"short business", [](SimulationStepData& s) { s.businessesData[0].upgradesLevel.resize(2); },
                  "2 levels of business 'Woodmill'"},
             Case{"short training", [](SimulationStepData& s) { s.trainingData.pop_back(); }, "training levels"},
             Case{"unknown resource", [](SimulationStepData& s) { s.resourcesData.push_back({"Gold", 0, 1, 0, 0}); },
                  "'Gold'"},
         }) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each row keeps one defect from carrying over into the next.
        SimulationStepData step = timeline.simulationStepsData[0];
        c.spoil(step);
        try {
            SetTimeDataInternal(*ctx, step);
            // Reached only when nothing was thrown. It is not fatal, so the state checks below
            // still run.
            ADD_FAILURE() << "pushed";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        EXPECT_EQ(Money(), 200);
        EXPECT_EQ(Game::CheatVariables::Current().time, 20);
        ASSERT_EQ(Player().itemModels.size(), 1u);
        EXPECT_FALSE(Gates().Find("Gates_2")->IsOpen());
    }
}

// The shipped timeline, walked step by step, fits the game at every step.
TEST(TimelineJumpShippedTest, EveryStepOfTheShippedTimelineLoadsIntoTheGame) {
    Tests::GameHarness game;
    game.Boot();
    game.RunFrames(10);
    Core::GameContext& ctx = *game.Host().Boot()->gameContext;
    const auto& steps = ctx.Find<Simulation::SimulationData>()->simulationStepsData;
    Game::CheatVariables::Current().time = 0.0f;
    // The loop starts at index 1, so the first step has to be pushed here.
    SetTimeData(ctx, 0.0f);
    for (std::size_t i = 1; i < steps.size(); ++i) {
        const SimulationStepData& reached = SetNextTimeData(ctx, Game::CheatVariables::Current().time);
        // Comparing addresses shows that the call returns the timeline's own element, and that the
        // walk neither skips nor repeats a step.
        EXPECT_EQ(&reached, &steps[i]);
        // Lets the game run a frame on the pushed state before the next step replaces it.
        game.RunFrames(1);
    }
    const auto& items = ctx.Find<Inventory::PlayerRepository>()->model->itemModels;
    EXPECT_EQ(items.size(), steps.back().itemsData.size());
    EXPECT_TRUE(ctx.Find<Gates::GatesRepository>()->Find("Gates_20")->IsOpen());
}

}  // namespace
}  // namespace Orvane::Features::TimelineJump
