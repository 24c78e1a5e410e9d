/*
 * Checks the gym's rules through the harness, which holds a live gym model without the rest of the
 * game. Most tests set stats or saved values directly, call the functions that act on the model
 * and read the result back from it. An exercise runs in a fixed order: start it, place the
 * pointer, start, process and end each repeat, then end the exercise, which grants the reward. The
 * save tests destroy one harness and build another from its saved bytes, to tell what is stored
 * from what is rebuilt at load.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Core/Pools/ListPool.h"
#include "Features/GameResources/ResourcesFixture.h"
#include "Features/Gym/GymBalance.h"
#include "Features/Gym/GymModelExtensions.h"
#include "Features/Gym/GymSimulation.h"
#include "GymHarness.h"

namespace Orvane::Features::Gym {
namespace {

using Core::StatType;
namespace X = GymModelExtensions;

// The curve flattens as it rises: the first 100 points add about 1.59 strength, while the 8500
// points from 1500 to 10000 add about 20.7, roughly a sixth as much per point.
TEST(GymBalanceTest, StrengthGrowsFromTheInnerStrengthAlongItsCurve) {
    Tests::GymHarness gym;
    for (const auto& [inner, strength] : std::vector<std::pair<double, double>>{
             {0, 55}, {100, 56.5855}, {700, 63.5873}, {1500, 69.5056}, {10000, 90.2315}}) {
        gym.model().data->innerStrength->Value(inner);
        EXPECT_NEAR(X::CalcStrength(gym.model()), strength, 5e-4) << inner;
    }
}

TEST(GymBalanceTest, CorporateUpgradesFollowTheirRowsAndCostTheSameEverywhere) {
    const GymCorporateUpgradeBalance upgrades;
    struct Case {
        int32_t level;
        StatType stat;
        double value;
    };
    // The rows are not linear in the level: SafetyRange gains 0.2 at level 1, but only 0.4 more
    // over the next four. SuperSuccessEnergyConsumption falls as the level rises, since it is the
    // percentage of the normal cost that is charged.
    for (const Case& c :
         {Case{0, StatType::Energy, 60}, Case{0, StatType::EnergyRegen, 1}, Case{0, StatType::Stamina, 1200},
          Case{0, StatType::StaminaRegen, 0.2}, Case{0, StatType::PointsMultiplier, 1},
          Case{0, StatType::SafetyRange, 1}, Case{0, StatType::SafetyQuality, 50},
          Case{0, StatType::SuperSuccessEnergyConsumption, 85}, Case{0, StatType::SuperSuccessRange, 20},
          Case{0, StatType::StaminaPotionCapacity, 250}, Case{0, StatType::EnergyPotionCapacity, 50},
          Case{0, StatType::LowStaminaPenalty, 0}, Case{1, StatType::Energy, 68.4},
          Case{1, StatType::Stamina, 1291.4}, Case{1, StatType::SafetyRange, 1.2},
          Case{1, StatType::SuperSuccessEnergyConsumption, 70.8333},
          Case{1, StatType::SuperSuccessRange, 23.8095}, Case{5, StatType::SafetyRange, 1.6},
          Case{5, StatType::PointsMultiplier, 1.38}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.stat) << " at level " << c.level);
        EXPECT_NEAR(upgrades.GetValue(c.level, c.stat), c.value, 1e-3);
    }
    for (const int32_t level : {0, 7, 300}) {
        auto cost = upgrades.GetCost(level, StatType::Energy);
        ASSERT_EQ(cost->length, 1);
        EXPECT_EQ(cost->data[0].key, "Hard");
        EXPECT_EQ(cost->data[0].value, 9'999'999'999.0);
        Core::ListPool<GameResources::ResourceData>::Release(std::move(cost));
    }
}

TEST(GymModelTest, AFreshSaveTakesItsDefaultsOnceAndALoadKeepsWhatWasSaved) {
    // Declared outside the block so the bytes outlive the first harness, which is gone before the
    // second one loads them.
    std::vector<uint8_t> saved;
    {
        Tests::GymHarness gym;
        GymData& data = *gym.model().data;
        EXPECT_EQ(data.weight->Value(), 30.0);
        EXPECT_EQ(data.level->Value(), 1);
        EXPECT_EQ(data.energy->Value(), 60.0);
        EXPECT_EQ(data.stamina->Value(), 1200.0);
        EXPECT_TRUE(data.showStamina->Value());
        EXPECT_EQ(X::GetReward(gym.model()), (std::vector<float>{1, 2, 3, 4, 5, 5, 4, 3, 2, 1}));
        EXPECT_EQ(gym.model().Value(StatType::Strength), 55.0);
        data.weight->Value(45.0);
        data.energy->Value(12.0);
        saved = gym.tree.Save();
    }
    Tests::GymHarness gym(saved);
    EXPECT_EQ(gym.model().data->weight->Value(), 45.0);
    EXPECT_EQ(gym.model().data->energy->Value(), 12.0);
    // Defaults added again on load would append to the ten saved entries and make twenty.
    EXPECT_EQ(X::GetReward(gym.model()).size(), 10u) << "no second set of entries";
}

TEST(GymModelTest, CapacitiesKeepTheFilledFractionAndPotionsComeOnlyWithLaterRises) {
    Tests::GymHarness gym;
    GymData& data = *gym.model().data;
    // Half of the bar is filled at 50 of 100, so raising the capacity to 120 must give 60, not
    // leave 50.
    gym.Set(StatType::Energy, 100.0);
    data.energy->Value(50.0);
    gym.Set(StatType::Energy, 120.0);
    EXPECT_DOUBLE_EQ(data.energy->Value(), 60.0);

    // The stat goes 0, 1, 2, 3. The first step only sets the starting level; the steps to 2 and to
    // 3 grant one potion each.
    for (const double level : {1.0, 2.0, 3.0})
        gym.Set(StatType::EnergyPotion, level);
    EXPECT_EQ(data.energyPotion->Value(), 2) << "0 -> 1 grants none";
    gym.Set(StatType::BarEfficiency, 1.0);
    gym.Set(StatType::BarEfficiency, 2.0);
    // The default entries add up to 30. As with potions, the first BarEfficiency step grants
    // nothing and the step from 1 to 2 adds one point, so the sum is 31.
    const std::vector<float> points = X::GetReward(gym.model());
    float sum = 0;
    for (float point : points)
        sum += point;
    EXPECT_EQ(sum, 31.0f) << "one point more";
}

// The fixture of the consumption examples: strength 55, energy 60 of 60, stamina full.
class GymExerciseTest : public ::testing::Test {
protected:
    // Level 0 gives the capacities and zone stats the expected numbers rest on; the weight stays
    // at the fresh save's 30.
    void SetUp() override { gym.Upgrades(0); }
    GymModel& model() { return gym.model(); }

    Tests::GymHarness gym;
};

TEST_F(GymExerciseTest, ConsumptionAndZoneWidthsFollowTheWeight) {
    EXPECT_NEAR(X::GetEnergyConsumption(model()), 5.5031, 1e-4);
    // The zone widths are stored values that CalcChances fills in, so it runs before they are read
    // and again after a stat changes.
    X::CalcChances(model());
    EXPECT_NEAR(X::CalcBaseChance(model()), 2.7258, 1e-4);
    EXPECT_NEAR(model().superSuccessChance.Value(), 0.0545, 1e-4);
    EXPECT_NEAR(model().successChance.Value(), 0.2113, 1e-4);
    EXPECT_NEAR(model().neutralChance.Value(), 0.6677, 1e-4);
    // With SafetyRange 1 the safety zone ends where the neutral one does and so has no room of its
    // own; at 1.2 it reaches past it.
    EXPECT_NEAR(model().safetyChance.Value(), 0.6677, 1e-4);
    gym.Set(StatType::SafetyRange, 1.2);
    X::CalcChances(model());
    EXPECT_NEAR(model().safetyChance.Value(), 0.8313, 1e-4);

    // At 50 kg a plain repeat costs more than the full bar of 60, so only a cheaper super success
    // can be paid in full.
    X::SetWeight(model(), 50.0);
    EXPECT_NEAR(X::GetEnergyConsumption(model()), 69.6036, 1e-4);
    X::SetWeight(model(), 500.0);
    EXPECT_EQ(model().data->weight->Value(), 55.0) << "never above the strength";
    X::SetWeight(model(), 3.0);
    EXPECT_EQ(model().data->weight->Value(), 20.0);
}

TEST_F(GymExerciseTest, ThePointerSweepsToTheTopInASecondAndBackInTwo) {
    X::StartExercise(model());
    // The sweep times below hold only for a speed factor of 1, so the test stops here if it
    // differs.
    ASSERT_EQ(model().speedCoef, 1.0f);
    // Moves the pointer on by the given time in steps of 0.01 s and reads it; adding 0.5 before
    // the cast rounds the step count instead of cutting it. Time adds up over the calls, so the
    // three readings are at 0.5, 1 and 2 seconds. The closing step of zero length adds no time.
    const auto at = [this](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 100.0f + 0.5f); ++i)
            X::ProcessPointer(model(), 0.01f);
        X::ProcessPointer(model(), 0.0f);
        return model().pointerVal.Value();
    };
    EXPECT_NEAR(at(0.5f), 0.5f, 1e-3);
    EXPECT_NEAR(at(0.5f), 1.0f, 1e-3);
    EXPECT_NEAR(at(1.0f), 0.0f, 1e-3);
}

TEST_F(GymExerciseTest, ARepeatIsScoredAndChargedByWhereThePointerStands) {
    // At the fixture's SafetyRange of 1 no pointer position could score as Safety, so the zone is
    // widened first.
    gym.Set(StatType::SafetyRange, 1.2);
    struct Case {
        float pointer;
        RepeatQuality quality;
        double cost;
        double timer;
    };
    // Zones: super success 0.0545, success 0.2113, neutral 0.6677, safety 0.8313.
    for (const Case& c :
         {Case{0.5f, RepeatQuality::SuperSuccess, 5.5031 * 0.85, 1.5},
          Case{0.45f, RepeatQuality::Success, 5.5031, 1.5},
          Case{0.3f, RepeatQuality::Neutral, 2 * 5.5031, 1.5},
          Case{0.1f, RepeatQuality::Safety, 60 * 0.5, 1.5}, Case{0.0f, RepeatQuality::Fail, 60, 3.0}}) {
        SCOPED_TRACE(c.pointer);
        // Each case from the fixture's numbers: the last case's reward raised the strength.
        model().data->innerStrength->Value(0.0);
        // The strength must be worked out again from the inner strength just reset, because the
        // cost of a repeat depends on it.
        model().strength->UpdateValue(0);
        // Cleared so that the check after the repeat shows whether this case, and not an earlier
        // one, recorded its weight.
        model().data->maxWeight->Value(0.0);
        model().data->energy->Value(60.0);
        model().data->stamina->Value(1200.0);
        X::StartExercise(model());
        model().pointerVal.Value(c.pointer);
        // Scoring and payment both happen at the start of the repeat, so quality, cost, energy and
        // timer can be read before any time passes.
        X::StartRepeat(model());
        EXPECT_EQ(model().quality.Value(), static_cast<int32_t>(c.quality));
        EXPECT_NEAR(model().consumption.Value(), c.cost, 1e-3);
        EXPECT_NEAR(model().data->energy->Value(), 60.0 - c.cost, 1e-3);
        EXPECT_EQ(model().timer.Value(), c.timer);
        EXPECT_FALSE(X::CanRepeat(model()));
        // Five seconds outlast even the 3 second timer of a failed repeat.
        X::ProcessRepeat(model(), 5.0);
        X::EndRepeat(model(), 0.0);
        // A safety repeat still counts and records its weight. Only the fail empties the bar,
        // which ends the exercise and leaves the heaviest weight at 0.
        const bool counted = c.quality != RepeatQuality::Fail;
        EXPECT_EQ(model().isExercise.Value(), counted) << "an empty bar ends the exercise";
        EXPECT_EQ(model().data->maxWeight->Value(), counted ? 30.0 : 0.0);
        X::EndExercise(model(), 0.0);
    }
    // Without a super-success zone the middle is a plain success.
    gym.Set(StatType::SuperSuccessRange, 0.0);
    model().data->energy->Value(60.0);
    X::StartExercise(model());
    // The pointer stands at the exact centre, so this also shows that a zone of zero width does
    // not contain its own middle.
    model().pointerVal.Value(0.5f);
    X::StartRepeat(model());
    EXPECT_EQ(model().quality.Value(), static_cast<int32_t>(RepeatQuality::Success));
}

TEST_F(GymExerciseTest, LevelsNeedTheirExperienceAndWaitingChoicesAreKept) {
    GymData& data = *model().data;
    for (const auto& [level, required] : std::vector<std::pair<int32_t, double>>{
             {1, 214.00002}, {2, 354.919}, {3, 539.019}, {4, 773.37}, {5, 1065.94}}) {
        data.level->Value(level);
        EXPECT_NEAR(X::GetRequiredExp(model()), required, 2e-3) << level;
    }
    // The loop above left the level at 5, so it goes back to 1 before experience is added.
    data.level->Value(1);
    X::AddExp(model(), 214.0);
    EXPECT_EQ(data.level->Value(), 1) << "214 is just short";
    // The total is now 215, and 215 - 214.00002 leaves about 1 towards the next level.
    X::AddExp(model(), 1.0);
    EXPECT_EQ(data.level->Value(), 2);
    EXPECT_NEAR(data.exp->Value(), 1.0, 1e-3);
    EXPECT_EQ(data.levelPoints->Value(), 1);
    X::AddExp(model(), 100.0);
    EXPECT_EQ(data.levelPoints->Value(), 1) << "the choice not yet made still waits";
    // One call can cross several levels. The 101 already held plus 893.938 makes 994.938; taking
    // off 354.919 for level 2 and 539.019 for level 3 leaves 101, short of the 773.37 that level 4
    // needs. Both new choices join the one still waiting.
    X::AddExp(model(), 354.919 + 539.019);
    EXPECT_EQ(data.level->Value(), 4);
    EXPECT_EQ(data.levelPoints->Value(), 3);
}

// Three counted repeats at 50 kg earn 1 + 2 + 3 points at 9 a point; the reward is the model's as soon as
// the exercise ends, with no window involved.
TEST_F(GymExerciseTest, TheSetRewardIsGrantedWhenTheExerciseEnds) {
    model().data->weight->Value(50.0);
    X::StartExercise(model());
    for (int i = 0; i < 3; ++i) {
        // The middle is needed for a super success: at 50 kg it costs 69.6036 x 0.85, about 59.16,
        // which a bar refilled to 60 can just pay. Without the refill the second repeat would have
        // less than 1 energy left.
        model().pointerVal.Value(0.5f);
        model().data->energy->Value(60.0);
        X::StartRepeat(model());
        X::ProcessRepeat(model(), 2.0);
        X::EndRepeat(model(), 0.0);
    }
    ASSERT_EQ(model().repeats.Value(), 3);
    X::EndExercise(model(), 1'000.0);
    EXPECT_FALSE(model().isExercise.Value());
    // The points 1 + 2 + 3 make 6, and 6 x 9 is 54. The same amount goes to both the inner
    // strength and the experience.
    EXPECT_FLOAT_EQ(model().lastSetReward.val, 54.0f);
    EXPECT_FLOAT_EQ(model().lastSetReward.total, 54.0f);
    EXPECT_EQ(model().data->innerStrength->Value(), 54.0);
    EXPECT_EQ(model().data->exp->Value(), 54.0);
    EXPECT_EQ(model().repeats.Value(), 0);
    EXPECT_EQ(model().data->lastRefresh->Value(), 1'000);
    EXPECT_GT(model().Value(StatType::Strength), 55.0) << "the strength follows the inner strength";

    model().tempPoints.Value(1.0f);
    gym.Set(StatType::CritExercise, 10.0);
    gym.Set(StatType::CritValueExercise, 2.0);
    // The chance roll is passed in, so the outcome is fixed: a CritExercise of 10 means 10%, which
    // 0.05 falls under and 0.5 does not.
    EXPECT_TRUE(X::GrantSetReward(model(), 0.05f, 0.0).proteinShock);
    model().tempPoints.Value(1.0f);
    EXPECT_FALSE(X::GrantSetReward(model(), 0.5f, 0.0).proteinShock);
}

TEST_F(GymExerciseTest, RegenerationCreditsWholeSecondsOnceAndPotionsNeedOneHeld) {
    GymData& data = *model().data;
    data.energy->Value(10.0);
    data.lastRefresh->Value(100);
    // Ten seconds have passed since the last refresh at 100, worth 10 energy. The second call has
    // the same time and must add nothing, so the first has to move the refresh time on.
    X::Regen(model(), 110);
    X::Regen(model(), 110);
    EXPECT_DOUBLE_EQ(data.energy->Value(), 20.0) << "EnergyRegen 1 for 10 s, once";
    X::Regen(model(), 10'000);
    EXPECT_EQ(data.energy->Value(), 60.0) << "never past the capacity";

    data.energy->Value(5.0);
    X::DrinkEnergyPotion(model());
    EXPECT_EQ(data.energy->Value(), 5.0) << "no potion held";
    // With one potion held the bar goes from 5 straight to its capacity, and the potion is used
    // up.
    data.energyPotion->Value(1);
    X::DrinkEnergyPotion(model());
    EXPECT_EQ(data.energy->Value(), 60.0);
    EXPECT_EQ(data.energyPotion->Value(), 0);
}

TEST_F(GymExerciseTest, TheSimulationExercisesAndRestsWithoutEverGoingBelowEmpty) {
    GymSimulation simulation;
    // The weight is below the starting strength of 55, so the strength limit does not hold it
    // back.
    simulation.weight = 40.0f;
    int32_t exercises = 0;
    bool wasExercising = false;
    for (int step = 0; step < 200'000; ++step) {
        simulation.Simulate(model());
        // Checked after each step with ASSERT, so the run stops at the first negative value and
        // does not repeat the failure for the remaining steps.
        ASSERT_GE(model().data->energy->Value(), 0.0);
        ASSERT_GE(model().data->stamina->Value(), 0.0);
        // An exercise is counted when the flag goes from on to off between two steps, so one still
        // running at the end is left out.
        if (wasExercising && !model().isExercise.Value())
            ++exercises;
        wasExercising = model().isExercise.Value();
    }
    EXPECT_GE(exercises, 3);
    EXPECT_GT(model().data->innerStrength->Value(), 0.0);
}

}  // namespace
}  // namespace Orvane::Features::Gym

namespace Orvane::Features::Gym {
namespace {

TEST(GymPerksTest, PerkValuesFollowTheirLevels) {
    struct Case {
        StatType stat;
        int32_t level;
        double value;
    };
    // Level 0 is not always zero: PointerSpeed starts at 1 and SuperSuccessEnergyConsumption at
    // 92. Some perks jump at level 1 and then climb evenly, as CritExercise does with 10 at level
    // 1 and 10 + 4 x 3 = 22 at level 5.
    for (const Case& c :
         {Case{StatType::CritExercise, 0, 0}, Case{StatType::CritExercise, 1, 10},
          Case{StatType::CritExercise, 5, 22}, Case{StatType::PointerSpeed, 0, 1},
          Case{StatType::PointerSpeed, 5, 1.6}, Case{StatType::AdrenalineCapacity, 0, 0},
          Case{StatType::AdrenalineCapacity, 1, 30}, Case{StatType::AdrenalineCapacity, 2, 38},
          Case{StatType::SuperSuccessRange, 0, 0}, Case{StatType::SuperSuccessRange, 1, 14.8916},
          Case{StatType::SuperSuccessEnergyConsumption, 0, 92}, Case{StatType::Energy, 3, 30}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.stat) << " at " << c.level);
        EXPECT_NEAR(Perks::GymPerksBalance::GetValue(c.stat, c.level), c.value, 1e-4);
    }
}

// The shipped tables feed the gym's stats from the first start; a perk level is free, level-up choices
// give potions or stat levels, and a reload rebuilds the stat bonuses without granting potions again.
TEST(GymPerksTest, ShippedPerksFeedTheStatsAndLevelUpChoicesSurviveAReload) {
    std::vector<uint8_t> saved;
    {
        Tests::GymHarness gym({}, true);
        ASSERT_EQ(gym.repository.perks.size(), 15u);
        ASSERT_EQ(gym.repository.levelUpPerks.size(), 4u);
        GymModel& model = gym.model();
        // No perk has been bought yet, so these values come from the tables' level 0 rows alone.
        EXPECT_EQ(model.Value(StatType::PointerSpeed), 1.0);
        EXPECT_EQ(model.Value(StatType::Concentration), 1.0);
        EXPECT_EQ(model.Value(StatType::PumpRageValue), 5.0);
        gym.repository.Perk("breath_gymnastic")->Upgrade();
        EXPECT_NEAR(model.Value(StatType::PointerSpeed), 1.12, 1e-6);
        // The last line of the text shows the step from the level 0 value to the level 1 value, 0
        // > 30, as in the AdrenalineCapacity rows above.
        EXPECT_EQ(
            gym.repository.Perk("adrenaline_rush_capacity")->GetDescription(1),
            "Дает возможность сделать укол и во время следующего упражнения преобразует весь текущий "
            "адреналин в замедление скорости бара, а также повышает награду за тренировку на 1% за каждую "
            "единицу адреналина в уколе\nРазмер шприца с адреналином 0 > 30");

        LevelUpPerks::GymLevelUpPerkModel& potions = *gym.repository.LevelUpPerk("energy_potions");
        EXPECT_EQ(potions.staticData->Text(), "+5 energy potions");
        potions.LevelUp();
        potions.LevelUp();
        EXPECT_EQ(potions.Level(), 2);
        // Two levels at 5 potions each; they go straight into the saved stock, which is why a load
        // must not hand them out again.
        EXPECT_EQ(model.data->energyPotion->Value(), 10);
        LevelUpPerks::GymLevelUpPerkModel& points = *gym.repository.LevelUpPerk("points_mult");
        EXPECT_EQ(points.staticData->Text(), "+5% PointsMultiplier");
        points.LevelUp();
        points.LevelUp();
        saved = gym.tree.Save();
    }
    Tests::GymHarness gym(saved, true);
    EXPECT_EQ(gym.model().data->energyPotion->Value(), 10) << "not granted again";
    EXPECT_NEAR(gym.model().Value(StatType::PointerSpeed), 1.12, 1e-6);
    // A flat base of 1 makes the bonus readable: 1 x (1 + 2 x 0.05) = 1.1.
    gym.Set(StatType::PointsMultiplier, 1.0);
    EXPECT_NEAR(gym.model().Value(StatType::PointsMultiplier), 1.1, 1e-9) << "+10% from two levels";
}

}  // namespace
}  // namespace Orvane::Features::Gym

namespace Orvane::Features::Gym {
namespace {

using Core::StatType;

// The records over a series of heaviest weights: each unlocks once, the badge shows while one waits to
// be collected (also through later records), a collection grants once, and a collected stat bonus is
// rebuilt at the next load. The shipped table holds none, and then the badge never shows.
TEST(GymAchievementsTest, RecordsUnlockAndGrantOnceAndTheStatBonusSurvivesAReload) {
    {
        Tests::GymHarness shipped({}, true);
        shipped.model().data->maxWeight->Value(500.0);
        EXPECT_TRUE(shipped.repository.achievements.empty());
        EXPECT_FALSE(shipped.model().showAchievement.Value());
    }
    Tests::ResourcesFixture resources;
    // The balance before any collection, so the check below measures only what the record paid.
    const double money = resources.Amount("Money");
    std::vector<uint8_t> saved;
    {
        Tests::GymHarness gym({}, false, Tests::GymHarness::Records());
        GymModel& model = gym.model();
        Achievements::GymAchievementModel& cash = *gym.repository.achievements[0];
        Achievements::GymAchievementModel& strength = *gym.repository.achievements[1];
        EXPECT_EQ(cash.staticData->Text(), "+500 Money");
        EXPECT_EQ(strength.staticData->Text(), "Strength +5");
        struct Step {
            double maxWeight;
            bool cash;
            bool strength;
        };
        // The limit is inclusive: 39.5 does not unlock the 40 kg record and exactly 40 does. At 45
        // the first record still waits, and at 60 both do.
        for (const Step& step :
             {Step{39.5, false, false}, Step{40, true, false}, Step{45, true, false}, Step{60, true, true}}) {
            model.data->maxWeight->Value(step.maxWeight);
            EXPECT_EQ(cash.CanCollect(), step.cash) << step.maxWeight;
            EXPECT_EQ(strength.CanCollect(), step.strength) << step.maxWeight;
            EXPECT_EQ(model.showAchievement.Value(), step.cash || step.strength) << step.maxWeight;
        }
        EXPECT_FALSE(cash.TryUnlock(100.0)) << "never twice";
        // The second press finds the record already collected and must pay nothing, so the balance
        // rises by 500 and not 1000.
        for (int press = 0; press < 2; ++press)
            cash.Collect(resources.ctx);
        EXPECT_EQ(resources.Amount("Money"), money + 500.0) << "granted once";
        EXPECT_TRUE(model.showAchievement.Value()) << "the strength record still waits";
        strength.Collect(resources.ctx);
        // The starting strength of 55 plus the record's 5.
        EXPECT_EQ(model.Value(StatType::Strength), 60.0);
        EXPECT_FALSE(model.showAchievement.Value());
        saved = gym.tree.Save();
    }
    // The same records are passed in again, because the saved state has to meet its definitions
    // for the bonus to be rebuilt.
    Tests::GymHarness gym(saved, false, Tests::GymHarness::Records());
    EXPECT_EQ(gym.model().Value(StatType::Strength), 60.0) << "the collected bonus is rebuilt";
    EXPECT_FALSE(gym.model().showAchievement.Value());
    EXPECT_FALSE(gym.repository.achievements[1]->CanCollect());
}

}  // namespace
}  // namespace Orvane::Features::Gym
