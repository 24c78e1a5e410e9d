/*
 * Pins down the numbers of the bike's progression: tiers, stat values, upgrade prices and the
 * config loader's checks. The fixture feeds a config, a money timeline and a list of bosses into a
 * context, from which the repository builds the model. Tests set levels through the repository and
 * read the results from the model and its balance. The levels add up to the progress, the progress
 * decides the tier, and the tier selects the curves for values and prices. The loader tests stand
 * apart and parse JSON text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Core/Context/GameContext.h"
#include "Core/Stats/StatType.h"
#include "Engine/Assets/AssetError.h"
#include "Engine/Assets/AssetJson.h"
#include "Features/Analytics/FakeAnalyticsPlayerData.h"
#include "Features/BossesMap/BossesMapProvider.h"
#include "Features/Mounts/MountModel.h"
#include "Features/Mounts/MountRepository.h"
#include "Features/Simulation/SimulationData.h"
#include "Support/ErrorText.h"
#include "Support/MainSaveTree.h"

namespace {

using namespace Orvane;
using namespace Orvane::Features::Mounts;
using Core::StatModType;
using Core::StatType;

// Builds one upgrade line. The tier is the one at which the line opens, and caps holds one highest
// level per tier, counted from level 0 and not from the previous tier.
MountUpgradeConfig Upgrade(std::string key, StatType type, UpgradeTarget target, int32_t tier,
                           std::vector<int32_t> caps) {
    MountUpgradeConfig upgrade;
    upgrade.key = std::move(key);
    upgrade.type = type;
    upgrade.modType = StatModType::Base;
    upgrade.target = target;
    upgrade.tier = tier;
    upgrade.maxLevels = std::move(caps);
    return upgrade;
}

// A timeline step holding a single resource, Money, with the amount in the fourth of its five
// fields. The other amounts stay at zero.
Features::Simulation::SimulationStepData Step(int32_t district, double money) {
    Features::Simulation::SimulationStepData step;
    step.district = district;
    step.resourcesData.push_back({"Money", 0.0, 0.0, money, 0.0});
    return step;
}

// A bike of three tiers whose caps give the requirements [40, 120], over a timeline whose spans are
// S1 = 40,000, S2 = 300,000 and S3 = 4,000,000, and bosses of known hit points.
class MountModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        config.view = "Bike";
        config.tiersCount = 3;
        config.upgrades = {
            Upgrade("speed", StatType::Speed, UpgradeTarget::Mount, 1, {10, 30, 40}),
            Upgrade("collision", StatType::Damage, UpgradeTarget::Mount, 1, {20, 50, 90}),
            Upgrade("hp", StatType::Health, UpgradeTarget::Character, 1, {10, 10, 10}),
            Upgrade("regen", StatType::Regen, UpgradeTarget::Character, 2, {0, 30, 60}),
            Upgrade("leech", StatType::LifeStealPercent, UpgradeTarget::Character, 3, {0, 0, 10}),
            Upgrade("dodge", StatType::EvasionChance, UpgradeTarget::Character, 3, {0, 0, 10}),
            Upgrade("defense", StatType::Defense, UpgradeTarget::Character, 2, {0, 0, 10})};
        // Sums the caps for each tier but the last: 10 + 20 + 10 = 40 for leaving tier 1 and 30 +
        // 50 + 10 + 30 = 120 for leaving tier 2. Three tiers therefore need two requirements.
        config.tiersRequirement = config.ComputeTiersRequirement();
        config.tiersIcon = {"T1", "T2", "T3"};
        config.baseStats = {{StatType::Speed, 12}, {StatType::Damage, 1}};
        // The first step of district 3 and the last ones of 4, 7 and 11 count; the others must not.
        timeline.simulationStepsData = {Step(2, 5),           Step(3, 1'000),       Step(3, 9'999),
                                        Step(4, 7'777),       Step(4, 801'000),     Step(7, 9'801'000),
                                        Step(11, 50'000'000), Step(11, 169'801'000)};
        // The hit points belong to districts 1, 3, 6 and 10 and are the H1, H3, H6 and H10 from
        // which the collision damage is expected.
        for (const auto& [district, hp] : {std::pair{1, 1000.0}, {3, 3000.0}, {6, 10000.0}, {10, 40000.0}}) {
            Features::BossesMap::BossSpawnData boss;
            boss.district = district;
            boss.hp = hp;
            bosses.newWeaponsSpawns.push_back(boss);
        }
        // The context is given pointers to the fixture's members, so later changes to config or
        // timeline are seen by whoever reads them through it. All four are set before the
        // repository is initialised with the context.
        ctx.Set<Features::Analytics::IAnalyticsPlayerData>(&player);
        ctx.Set<MountConfig>(&config);
        ctx.Set<Features::Simulation::SimulationData>(&timeline);
        ctx.Set<Features::BossesMap::BossesMapProvider>(&bosses);
        tree.Build(repository, {});
        repository.Init(ctx);
        // The repository keeps ownership; this pointer is valid after Init and for as long as the
        // repository keeps its model.
        model = repository.model.get();
    }

    // The key must name an upgrade of the config, since the result is dereferenced without a
    // check.
    MountUpgradeModel& Line(const char* key) { return *model->Upgrade(key); }
    // Levels that put the bike at `tier` without touching the speed and collision lines.
    void ReachTier(int32_t tier) {
        // The sums 0, 40 and 120 land exactly on the requirements. Both lines are named in each
        // list, zeros included, so that levels from an earlier case do not linger. Levels above
        // the caps are accepted here, as with hp at 40 against a cap of 10.
        const std::vector<SimulationMountUpgradeData> levels[] = {
            {{"hp", 0}, {"regen", 0}}, {{"hp", 40}, {"regen", 0}}, {{"hp", 60}, {"regen", 60}}};
        repository.Set(levels[tier - 1]);
        // A fatal assertion in a helper returns from the helper alone; the calling test would
        // carry on with the wrong tier, already marked as failed.
        ASSERT_EQ(model->GetCurrentTier(), tier);
    }

    Core::GameContext ctx;
    Tests::FakeAnalyticsPlayerData player;
    MountConfig config;
    Features::Simulation::SimulationData timeline;
    Features::BossesMap::BossesMapProvider bosses;
    Tests::MainSaveTree tree;
    MountRepository repository;
    MountModel* model = nullptr;
};

TEST_F(MountModelTest, TheTierRisesWithTheSumOfLevelsPassingTheRequirementsInOrderAndTurnsOnItsBonuses) {
    ASSERT_EQ(config.tiersRequirement, (std::vector<int32_t>{40, 120}));
    EXPECT_EQ(model->data->tier->Value(), 1) << "a new bike saves tier 1";
    struct Case {
        int32_t progress;
        int32_t tier;
        double drop;
        double shot;
    };
    // The cases run one after another on the same model and sit on both sides of each requirement:
    // 39 is tier 1, 40 is tier 2. Progress far beyond the last requirement stays at tier 3, and
    // the final 0 shows that the tier and its bonuses go back down.
    for (const Case c : {Case{39, 1, 0, 0}, Case{40, 2, 0.1, 0}, Case{119, 2, 0.1, 0}, Case{120, 3, 0.1, 7},
                         Case{500, 3, 0.1, 7}, Case{0, 1, 0, 0}}) {
        SCOPED_TRACE(c.progress);
        // Lowered before each change, so that the check below proves this very Set raised it and
        // not an earlier one.
        model->refresh.Value(false);
        repository.Set(std::vector<SimulationMountUpgradeData>{{"hp", c.progress}});
        EXPECT_EQ(model->TierProgress(), c.progress);
        EXPECT_TRUE(model->refresh.Value()) << "the tab hears of every change";
        EXPECT_EQ(model->GetCurrentTier(), c.tier);
        EXPECT_EQ(model->data->tier->Value(), c.tier);
        EXPECT_DOUBLE_EQ(model->tierStatModifiers[0].statModifier->value, c.drop);
        EXPECT_DOUBLE_EQ(model->tierStatModifiers[1].statModifier->value, c.shot);
    }
}

TEST_F(MountModelTest, ValuesFollowTheCurveOfTheCurrentTier) {
    struct Case {
        int32_t tier;
        const char* line;
        int32_t level;
        double value;
    };
    // Collision damage: H1 = 1000, H3 = 3000, H6 = 10000, H10 = 40000.
    const double h1Half = 500;
    // Speed grows by 0.2 a level at tier 1, so level 20 gives 12 + 4 = 16, while tier 2 is steeper
    // and gives 18. Collision runs from H1 / 2 = 500 to H3 = 3000 over 20 levels with the exponent
    // 1.5: level 5 is a quarter of the way, so 500 + 2500 * 0.125 = 812.5. Tier 2 goes on from
    // 3000 to 5000 at level 50, tier 3 from there to 8000 at level 90.
    for (const Case c : {Case{1, "speed", 10, 14},
                         Case{2, "speed", 10, 14},
                         Case{1, "speed", 20, 16},
                         Case{2, "speed", 20, 18},
                         Case{3, "speed", 20, 18},
                         Case{1, "regen", 7, 0},
                         Case{2, "regen", 8, 20},
                         Case{3, "regen", 30, 80},
                         Case{1, "hp", 4, 10},
                         Case{2, "hp", 30, 90},
                         Case{3, "hp", 60, 220},
                         Case{1, "collision", 0, h1Half},
                         Case{1, "collision", 20, 3000},
                         Case{1, "collision", 5, h1Half + 2500 * std::pow(0.25, 1.5)},
                         Case{2, "collision", 20, 3000},
                         Case{2, "collision", 50, 5000},
                         Case{2, "collision", 35, 3000 + 2000 * std::pow(0.5, 1.5)},
                         Case{3, "collision", 50, 5000},
                         Case{3, "collision", 90, 8000},
                         Case{3, "leech", 10, static_cast<double>(0.0035f * 10.0f)}}) {
        SCOPED_TRACE(testing::Message() << c.line << " L" << c.level << " at tier " << c.tier);
        ReachTier(c.tier);
        EXPECT_NEAR(Line(c.line).statModifier->GetValueAtLevel(c.level), c.value, 1e-9);
    }
    // A bike from the offer climbs from 100 to H3 instead.
    ReachTier(1);
    // The flag changes the curve of the existing model at once, without building it again.
    model->data->gotFromOffer->Value(true);
    EXPECT_NEAR(Line("collision").statModifier->GetValueAtLevel(0), 100, 1e-9);
    // Half of the 20 levels gives 0.5 cubed = 0.125, so 100 + 2900 * 0.125 = 462.5. The exponent
    // is 3 here, not the 1.5 of an ordinary bike.
    EXPECT_NEAR(Line("collision").statModifier->GetValueAtLevel(10), 2900 * 0.125 + 100, 1e-9);
}

TEST_F(MountModelTest, EveryPriceCurveStartsAtItsFirstPriceAndItsLevelsSumToItsSpanOfTheTimeline) {
    struct Case {
        const char* line;
        int32_t tier;
        double span;
        double a;
        int32_t n;
        int32_t offset;
    };
    // The counted steps hold 1,000, 801,000, 9,801,000 and 169,801,000 of money. The differences
    // are 800,000, 9,000,000 and 160,000,000, and the three spans are a twentieth, a thirtieth and
    // a fortieth of them.
    const double s1 = 40'000;
    const double s2 = 300'000;
    const double s3 = 4'000'000;
    // Here a is the first price, n the number of levels on the curve and offset the level it
    // starts at. The curves do not follow the fixture's caps: speed at tier 2 is priced over
    // levels 10 to 19 although its cap is 30. Leech and dodge use the third span even when asked
    // for a lower tier.
    for (const Case c : {Case{"speed", 1, s1, 2000, 10, 0}, Case{"speed", 2, s2, 10000, 10, 10},
                         Case{"speed", 3, s3, 130000, 10, 20}, Case{"collision", 1, s1, 300, 20, 0},
                         Case{"collision", 2, s2, 2500, 30, 20}, Case{"collision", 3, s3, 12000, 40, 50},
                         Case{"hp", 1, s1, 250, 20, 0}, Case{"hp", 2, s2, 2000, 30, 20},
                         Case{"hp", 3, s3, 10000, 40, 50}, Case{"regen", 2, s2, 4000, 20, 0},
                         Case{"regen", 3, s3, 28000, 30, 20}, Case{"defense", 2, s2, 3000, 20, 0},
                         Case{"defense", 3, s3, 25000, 30, 20}, Case{"leech", 1, s3, 320000, 10, 0},
                         Case{"leech", 3, s3, 320000, 10, 0}, Case{"dodge", 2, s3, 350000, 10, 0}}) {
        SCOPED_TRACE(testing::Message() << c.line << " at tier " << c.tier);
        const MountBalance& balance = *model->balance;
        EXPECT_NEAR(balance.GetPrice(Line(c.line), c.tier, ctx, c.offset), c.a, 1e-6 * c.a);
        double sum = 0;
        for (int32_t level = c.offset; level < c.offset + c.n; ++level)
            sum += balance.GetPrice(Line(c.line), c.tier, ctx, level);
        // The sum may miss the span by a thousandth, so the ten speed levels of tier 1 must add up
        // to 40,000 give or take 40.
        EXPECT_NEAR(sum, c.span, 1e-3 * c.span);
        EXPECT_GT(balance.GetPrice(Line(c.line), c.tier, ctx, c.offset + 1), c.a) << "prices rise";
        // Curves starting at level 0 are left out, as two levels below them would be negative.
        if (c.offset > 0) {
            EXPECT_NEAR(balance.GetPrice(Line(c.line), c.tier, ctx, c.offset - 2), c.a, 1e-6 * c.a)
                << "a level below the tier's curve pays its first price";
        }
    }
    // Regeneration and defence cost their level at tier 1.
    EXPECT_EQ(model->balance->GetPrice(Line("regen"), 1, ctx, 0), 0);
    // At tier 1 these two lines have no curve yet, and the price is simply the level number: 7
    // costs 7.
    EXPECT_EQ(model->balance->GetPrice(Line("defense"), 1, ctx, 7), 7);
    // Without a variant the bike's currency is "Money".
    const auto cost = Line("speed").GetUpgradeCost(1, ctx);
    EXPECT_EQ(cost->data[0].key, "Money");
    EXPECT_EQ(cost->data[0].value, 2000);
}

TEST_F(MountModelTest, PricesOutsideTheTableAreRefusedNamingTheArgument) {
    // The tiers run from 1 to 3, so 4 and 0 are the nearest values outside on either side.
    EXPECT_EQ(
        Tests::ErrorText<std::out_of_range>([&] { model->balance->GetPrice(Line("speed"), 4, ctx, 0); }),
        "tier");
    EXPECT_EQ(Tests::ErrorText<std::out_of_range>([&] { model->balance->GetPrice(Line("hp"), 0, ctx, 0); }),
              "tier");
    // The line is still found by its key "speed", but its type now has no price curve. The change
    // reaches a model that is already built, because the model works with the fixture's config and
    // not with a copy.
    config.upgrades[0].type = StatType::CritChance;
    EXPECT_EQ(
        Tests::ErrorText<std::out_of_range>([&] { model->balance->GetPrice(Line("speed"), 1, ctx, 0); }),
        "statType");
}

TEST_F(MountModelTest, TheTimelineSetsLevelsByKeyAndSkipsKeysOfNoUpgrade) {
    // The unknown key is dropped without an error and its 9 levels do not count: the progress is 7
    // + 3 = 10.
    repository.Set(std::vector<SimulationMountUpgradeData>{{"nothing", 9}, {"speed", 7}, {"regen", 3}});
    EXPECT_EQ(Line("speed").Level(), 7);
    EXPECT_EQ(Line("regen").Level(), 3);
    EXPECT_EQ(Line("hp").Level(), 0);
    EXPECT_EQ(model->TierProgress(), 10);
    EXPECT_DOUBLE_EQ(model->GetStat(StatType::Speed)->Value(), 12) << "no modifier is on the stat yet";
    model->AddStatModifier(*Line("speed").statModifier, StatType::Speed);
    // At tier 1 the speed line gives 12 + 7 * 0.2 = 13.4 at level 7. The modifier's value already
    // contains the base of 12 and is not added on top of it.
    EXPECT_NEAR(model->GetStat(StatType::Speed)->Value(), 13.4, 1e-9);
    // What capping every upgrade at tier 1 still costs: speed 7..9, collision 0..19, hp 0..9.
    double rest = 0;
    for (int32_t level = 7; level < 10; ++level)
        rest += model->balance->GetPrice(Line("speed"), 1, ctx, level);
    for (int32_t level = 0; level < 20; ++level)
        rest += model->balance->GetPrice(Line("collision"), 1, ctx, level);
    for (int32_t level = 0; level < 10; ++level)
        rest += model->balance->GetPrice(Line("hp"), 1, ctx, level);
    // Regen has a cap of 0 at tier 1, so it adds nothing to the remaining cost, and its 3 levels
    // take nothing off it either.
    EXPECT_NEAR(model->CalculateTotalMoneyForNextTier(ctx), rest, 1e-6 * rest);
}

// The bike config as designers write it.
MountConfig ReadConfig(const std::string& upgrades, const std::string& rest) {
    // Both arguments are pasted in as raw JSON: upgrades is a list of objects separated by commas,
    // and rest must begin with a comma because it follows the closed array. The tier count is
    // fixed at 2, so a valid upgrade needs two caps.
    const auto document = Engine::AssetDocument::Parse(
        R"({"view": "Bike", "tiersCount": 2, "tiersIcon": ["a", "b"], "upgrades": [)" + upgrades + "]" +
            rest + "}",
        "bike.json");
    return MountConfig::Read(document.Root());
}

TEST(MountConfigTest, TheLoaderComputesMissingRequirementsAndRefusesCapsAndRequirementsThatDisagree) {
    const std::string speed =
        R"({"key": "speed", "tier": 1, "type": "Speed", "modType": "Base", "target": "Mount", "maxLevels": [10, 20]})";
    const std::string regen =
        R"({"key": "regen", "tier": 2, "type": "Regen", "modType": "Flat", "target": "Character", "maxLevels": [0, 5]})";
    const std::string base = R"(, "baseStats": {"Speed": 12, "Damage": 1})";
    const MountConfig read = ReadConfig(speed + "," + regen, base);
    // The caps at tier 1 are 10 for speed and 0 for regen, which makes the single requirement 10.
    EXPECT_EQ(read.tiersRequirement, (std::vector<int32_t>{10}));
    EXPECT_EQ(read.Key, "Bike");
    EXPECT_EQ(read.upgrades[1].localizationKey, "regen") << "the title falls back to the key";
    // Requirements may also be written out, as long as they equal the sum of the caps.
    EXPECT_NO_THROW(ReadConfig(speed, base + R"(, "tiersRequirement": [10])"));

    struct Case {
        std::string upgrades;
        std::string rest;
        const char* named;
    };
    // One cap for two tiers, so the loader has to name this upgrade in its error.
    const std::string shortCaps =
        R"({"key": "short", "tier": 1, "type": "Health", "modType": "Flat", "target": "Character", "maxLevels": [4]})";
    for (
        const Case& c :
        {Case{speed + "," + shortCaps, base, "The bike upgrade short has 1 level caps for 2 tiers"},
         Case{speed, base + R"(, "tiersRequirement": [40])", "caps of speed at tier 1 sum to 10"},
         Case{speed, base + R"(, "tiersRequirement": [10, 20])", "need 1 requirements, not 2"},
         Case{speed, R"(, "baseStats": {"Speed": 12})", "need Speed and Damage"},
         Case{speed + "," + speed, base, "speed is listed twice"},
         Case{
             R"({"key": "crit", "tier": 1, "type": "CritChance", "modType": "Flat", "target": "Character", "maxLevels": [1, 1]})",
             base, "crit modifies CritChance, which has no price curve"},
         Case{
             R"({"key": "late", "tier": 3, "type": "Speed", "modType": "Flat", "target": "Mount", "maxLevels": [1, 1]})",
             base, "late opens at tier 3 of 2"}}) {
        SCOPED_TRACE(c.named);
        const std::string error =
            Tests::ErrorText<Engine::AssetError>([&] { ReadConfig(c.upgrades, c.rest); });
        // Looks for a part of the message, so the loader may put more text around it; the whole
        // error is printed when the part is not there.
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
    }
}

}  // namespace
