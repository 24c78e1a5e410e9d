/*
 * Pins the numbers of the business economy and the content of its configurations. The balance
 * tests fill the district incomes by hand and check values, prices and refusals, except one that
 * derives the incomes from a simulated timeline. The configuration tests walk the list from
 * BuildFreshBusinessConfigs and hold it against the balance's coefficients and unlock costs, then
 * against the phrase files and icons in the source tree. No game is booted and no context is
 * needed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "Core/Pools/ListPool.h"
#include "Features/FreshBusiness/FreshBusinessBalance.h"
#include "Features/FreshBusiness/FreshBusinessConfig.h"
#include "Features/Simulation/SimulationData.h"
#include "Support/ErrorText.h"
#include "Support/SourceTree.h"

using namespace Orvane;
using namespace Orvane::Features::FreshBusiness;
using Orvane::Core::StatType;

namespace {

// The income of district 1 set to `gps1`, of district 2 to `gps2`.
FreshBusinessBalance Balance(double gps1 = 10, double gps2 = 50) {
    FreshBusinessBalance balance;
    // Districts count from 1 and the array from 0, so district n reads gps[n - 1]. The remaining
    // districts hold 100, which leaves gps1 and gps2 as the incomes a test can vary.
    balance.gps.fill(100);
    balance.gps[0] = gps1;
    balance.gps[1] = gps2;
    return balance;
}

// The rounding gets coarser as the raw figure grows: 0.8 becomes 1, 47 becomes 45 and 1234 becomes
// 1200. The raw 65 and 75 lie halfway between two tens and go to the even one, 60 and 80, so a
// rounding that sends halves upwards would fail on the income 162.5.
TEST(FreshBusinessBalanceTest, MoneyPerOutputIsARoundFigureOfTheIncome) {
    struct Case {
        double gps1;  // raw = gps1 x 0.4 for "Wood"
        double result;
    };
    for (const Case& c :
         {Case{10, 4}, Case{2, 1}, Case{117.5, 45}, Case{162.5, 60}, Case{187.5, 80}, Case{3085, 1200}}) {
        SCOPED_TRACE(c.gps1);
        EXPECT_EQ(Balance(c.gps1).GetResFromMoney("Wood"), c.result);
    }
    // The income of district 2 counts here, and a small raw figure is rounded up: rounding to the
    // nearest whole number would give 13.
    EXPECT_EQ(Balance(10, 50).GetResFromMoney("Apples"), 14) << "ceil(13.33)";
}

TEST(FreshBusinessBalanceTest, UpgradeValuesOfTheLines) {
    const FreshBusinessBalance balance = Balance(10);
    struct Case {
        const char* currency;
        StatType type;
        int32_t level, maxLevel;
        double value;
    };
    // At an income of 10 the capacity starts at 800 and gains 80 a level, so level 5 gives 800 + 5
    // x 80 = 1200. The speed rows are worked out in float and then widened, because EXPECT_EQ is
    // exact and the double 0.6 differs from the float one. A maxLevel of 0 yields 0 on the Hard
    // line, and so does Defense at a level above 0.
    for (const Case& c :
         {Case{"Wood", StatType::Capacity, 0, 50, 800}, Case{"Wood", StatType::Capacity, 5, 50, 1200},
          Case{"Wood", StatType::Speed, 0, 50, static_cast<double>(0.5f + 0.1f * 1.0f)},
          Case{"Wood", StatType::Speed, 50, 50, static_cast<double>(0.5f + 0.1f * 51.0f)},
          Case{"Money", StatType::Efficiency, 3, 50, 0.1 * 3}, Case{"Hard", StatType::Efficiency, 1, 10, 20},
          Case{"Hard", StatType::Efficiency, 1, 0, 0}, Case{"Wood", StatType::Damage, 7, 50, 7},
          Case{"Wood", StatType::Defense, 7, 50, 0}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(balance.GetUpgradeValue(c.currency, c.type, c.level, c.maxLevel), c.value);
    }
}

TEST(FreshBusinessBalanceTest, LineCurvesStartAtTheirFirstPriceAndAddUpToTheirTotal) {
    const FreshBusinessBalance balance = Balance(10);
    EXPECT_EQ(balance.GetUpgradePrice("Woodmill", "Wood", StatType::Speed, 0, 50), 14);
    EXPECT_EQ(balance.GetUpgradePrice("Woodmill", "Wood", StatType::Capacity, 0, 50), 11);
    EXPECT_NEAR(balance.GetUpgradePrice("Woodmill", "Wood", StatType::Capacity, 1, 50), 11.465, 1e-3);
    EXPECT_NEAR(balance.GetUpgradePrice("Woodmill", "Wood", StatType::Capacity, 49, 50), 83.49, 5e-3);
    EXPECT_EQ(balance.GetUpgradePrice("Meds", "Hard", StatType::Efficiency, 0, 10), 70);
    EXPECT_EQ(balance.GetUpgradePrice("Meds", "Hard", StatType::Efficiency, 1, 10), 140);
    EXPECT_EQ(balance.GetUpgradePrice("Woodmill", "Money", StatType::Efficiency, 0, 50), 10 * 2 * 60);

    struct Curve {
        const char* business;
        const char* currency;
        StatType type;
        double total;
    };
    for (const Curve& c :
         {Curve{"Woodmill", "Wood", StatType::Speed, 1800}, Curve{"Meds", "Pills", StatType::Capacity, 12600},
          Curve{"Suburb_Jewelry", "Jewelry", StatType::Speed, 24000},
          Curve{"Woodmill", "Money", StatType::Efficiency, 10.0 * (500 - 15) * 60},
          Curve{"Apples", "Wood", StatType::Damage, 15000}}) {
        SCOPED_TRACE(c.business);
        double sum = 0;
        // Fifty purchases, made at levels 0 to 49, take a line to its top of 50. The tolerance is
        // relative, about 1.8e-6 on a total of 1800, to leave room for the rounding of the
        // additions.
        for (int32_t level = 0; level < 50; ++level)
            sum += balance.GetUpgradePrice(c.business, c.currency, c.type, level, 50);
        EXPECT_NEAR(sum, c.total, c.total * 1e-9);
    }
}

TEST(FreshBusinessBalanceTest, UnknownNamesAreRefusedByParameter) {
    const FreshBusinessBalance balance = Balance();
    // The calls below spoil one argument each and keep the others valid, so the text tells which
    // one was refused. Defense is a real StatType for which GetUpgradeValue answers 0, yet it has
    // no price.
    auto message = [](auto call) { return Tests::ErrorText<std::out_of_range>(call); };
    EXPECT_EQ(message([&] { balance.GetUpgradePrice("Casino", "Wood", StatType::Speed, 0, 50); }),
              "businessKey");
    EXPECT_EQ(message([&] { balance.GetUpgradePrice("Woodmill", "Gold", StatType::Speed, 0, 50); }),
              "currency");
    EXPECT_EQ(message([&] { balance.GetUpgradePrice("Woodmill", "Wood", StatType::Defense, 0, 50); }),
              "type");
    EXPECT_EQ(message([&] { balance.GetResFromMoney("Gold"); }), "currency");
    EXPECT_EQ(message([] { FreshBusinessBalance::GetUnlockCost("Casino"); }), "businessKey");
}

TEST(FreshBusinessBalanceTest, TheTimelineWithoutIncomeAtADistrictIsRefusedByItsTime) {
    Features::Simulation::SimulationData timeline;
    Features::Simulation::SimulationStepData step;
    step.playTime = 1050;
    step.resourcesData = {{"Money", 3.0, 0.0, 0.0, 0.0}};
    // The district time of 1050 minutes is met by the first step, while 1400 lies past it and
    // falls to the step at 9000. Zeroing the income of that second step therefore makes 1400 the
    // first time to fail.
    timeline.simulationStepsData = {step, step};
    timeline.simulationStepsData[1].playTime = 9000;
    timeline.simulationStepsData[1].resourcesData[0].gps = 0;

    FreshBusinessBalance balance;
    EXPECT_THROW(
        {
            try {
                balance.CalcAverageGps(timeline);
            } catch (const std::runtime_error& e) {
                EXPECT_NE(std::string(e.what()).find("at 1400 minutes"), std::string::npos) << e.what();
                // Rethrown so that EXPECT_THROW still sees the exception after its text has been
                // checked.
                throw;
            }
        },
        std::runtime_error);
    timeline.simulationStepsData[1].resourcesData[0].gps = 7;
    // The same balance is filled again after the refused run, so a throw must leave it usable.
    balance.CalcAverageGps(timeline);
    EXPECT_EQ(balance.gps[6], 3.0) << "1050 minutes";
    EXPECT_EQ(balance.gps[7], 7.0) << "1400 minutes";
}

TEST(FreshBusinessConfigsTest, TwentyBusinessesInAChainOfOutputsWithSevenLinesEach) {
    const std::vector<FreshBusinessConfig> configs = BuildFreshBusinessConfigs();
    ASSERT_EQ(configs.size(), 20u);
    for (std::size_t i = 0; i < configs.size(); ++i) {
        const FreshBusinessConfig& config = configs[i];
        SCOPED_TRACE(config.key);
        EXPECT_EQ(config.district, static_cast<int32_t>(i) + 1);
        EXPECT_EQ(FreshBusinessBalance::GetBusinessCoef(config.outRes), config.district);
        EXPECT_EQ(config.eventValue, i < 3 ? 1 : 0);
        std::unique_ptr<Features::GameResources::CostList> unlock =
            FreshBusinessBalance::GetUnlockCost(config.key);
        EXPECT_EQ(unlock->data[0].key, i == 0 ? std::string("Money") : configs[i - 1].outRes)
            << "each business opens with the output of the one before";
        // The list goes back to its pool after the last read of it; the move leaves `unlock`
        // empty.
        Core::ListPool<Features::GameResources::ResourceData>::Release(std::move(unlock));
        ASSERT_EQ(config.upgradeConfigs.size(), 7u);
        EXPECT_EQ(config.upgradeConfigs[3].currencyKey, "Hard");
        EXPECT_EQ(config.upgradeConfigs[0].currencyKey, config.outRes);
    }
    const FreshBusinessConfig& apples = configs[1];
    EXPECT_EQ(apples.upgradeConfigs[4].businessKey, "Woodmill");
    EXPECT_EQ(apples.upgradeConfigs[4].currencyKey, "Wood");
    EXPECT_EQ(configs[5].upgradeConfigs[4].currencyKey, "Chemicals") << "from Chemicals on, their own";
    EXPECT_EQ(configs[4].upgradeConfigs[2].key, "Efficiency");
    EXPECT_EQ(configs[4].upgradeConfigs[3].key, "Efficiency");
    EXPECT_EQ(configs[19].iconKey, "Jewelry");
    std::unique_ptr<Features::GameResources::CostList> last =
        FreshBusinessBalance::GetUnlockCost("Suburb_Jewelry");
    EXPECT_EQ(last->data[0].value, 23000);
    Core::ListPool<Features::GameResources::ResourceData>::Release(std::move(last));
}

TEST(FreshBusinessConfigsTest, EveryNameAndIconTheBusinessesShowIsShipped) {
    nlohmann::json phrases[2];
    const char* languages[] = {"en", "de"};
    for (int i = 0; i < 2; ++i) {
        std::ifstream in(Tests::SourceTree() / "assets/Localization/UI" /
                         (std::string(languages[i]) + ".json"));
        // A file that is absent or malformed makes parse throw, which fails the test here instead
        // of reporting each phrase as absent.
        phrases[i] = nlohmann::json::parse(in);
    }
    const std::filesystem::path icons = Tests::SourceTree() / "assets/Sprites/UI/Icons/All";
    auto expectShipped = [&](const std::string& locKey, const std::string& icon) {
        for (int i = 0; i < 2; ++i)
            EXPECT_TRUE(phrases[i].contains(locKey)) << languages[i] << ": " << locKey;
        EXPECT_TRUE(std::filesystem::exists(icons / (icon + ".svg"))) << icon;
    };
    for (const FreshBusinessConfig& config : BuildFreshBusinessConfigs()) {
        expectShipped(config.locKey, config.iconKey);
        for (const FreshBusinessUpgradeConfig& line : config.upgradeConfigs)
            expectShipped(line.locKey, line.icon);
    }
}

}  // namespace
