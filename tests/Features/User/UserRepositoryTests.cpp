/*
 * Exercises the session bookkeeping and the two analytics events built from it. Starting a session
 * rolls the stored play time over, counts the hours away and takes the baselines that later
 * differences are measured from. The init event reports these lifetime and session figures, while
 * the snapshot event combines balances, counters of the last minute, stats and a predicted fight.
 * Tests set values through the fixture's context, player, model and fake sources, then compare the
 * resulting text. A value meant as a baseline therefore has to be set before StartNewSession, and
 * a change after it.
 */
#include "Features/User/UserRepository.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "Features/User/UserCommands.h"
#include "Features/User/UserFixture.h"

namespace Orvane::Features::User {
namespace {

using Core::StatType;

class UserRepositoryTest : public ::testing::Test, public Tests::UserFixture {};

// Same members, same order, same texts; a mismatch names the member.
void ExpectSameMembers(const std::string& actual, const std::string& golden) {
    // The ordered parser keeps members in the order of the text, which the default json type would
    // sort by key. Comparing members first gives a readable failure; the comparison of the raw
    // strings at the end also catches differences in formatting.
    const auto a = nlohmann::ordered_json::parse(actual);
    const auto g = nlohmann::ordered_json::parse(golden);
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(a.begin().key(), g.begin().key());
    const auto& am = a.begin().value();
    const auto& gm = g.begin().value();
    // Equal sizes are required before the loop because ai advances in step with gi and has no end
    // check of its own.
    ASSERT_EQ(am.size(), gm.size());
    auto ai = am.begin();
    for (auto gi = gm.begin(); gi != gm.end(); ++gi, ++ai) {
        EXPECT_EQ(ai.key(), gi.key());
        EXPECT_EQ(ai.value(), gi.value()) << gi.key();
    }
    EXPECT_EQ(actual, golden);
}

TEST_F(UserRepositoryTest, TheFirstSessionCountsOneAndStampsTheInstallTime) {
    repository->StartNewSession(ctx);
    EXPECT_EQ(Data().sessionCnt->Value(), 1);
    EXPECT_EQ(Data().hoursSinceLastGame->Value(), 0);
    EXPECT_EQ(Data().previousSessionPlaytime->Value(), 0.0f);
    EXPECT_EQ(Data().lastSessionTime->Value(), Now);
    EXPECT_EQ(player->installTime->Value(), Now);

    // A later session keeps the first install time.
    clock.AdvanceSeconds(86'400.0 * 2 + 5);
    repository->StartNewSession(ctx);
    EXPECT_EQ(player->installTime->Value(), Now);
    // Two days and five seconds count as 2, since only whole days are reported.
    EXPECT_EQ(DaysSinceInstall(*player, UnixNow()), 2);
}

TEST_F(UserRepositoryTest, ANewSessionMovesThePlayTimeAndCountsTheHoursAway) {
    repository->StartNewSession(ctx);
    Data().currentSessionPlaytime->Value(754.0f);
    // One second short of six hours, so the expected 5 shows that hours are cut off, not rounded.
    clock.AdvanceSeconds(5 * 3600 + 3599);
    // Feeds the saved tree back in, so the count, the play time and the last session time must
    // survive a save for the next checks to hold.
    Start(tree.Save());
    repository->StartNewSession(ctx);
    EXPECT_EQ(Data().sessionCnt->Value(), 2);
    EXPECT_EQ(Data().previousSessionPlaytime->Value(), 754.0f);
    EXPECT_EQ(Data().currentSessionPlaytime->Value(), 0.0f);
    EXPECT_EQ(Data().hoursSinceLastGame->Value(), 5);

    // A session without play keeps the previous play time.
    repository->StartNewSession(ctx);
    // The current play time is already 0 here; moving it over again would wipe the 754 seconds.
    EXPECT_EQ(Data().previousSessionPlaytime->Value(), 754.0f);
}

// A last time of 0 stands for no earlier game and gives 0 instead of the hours since the epoch. In
// the last row the clock has gone back 1000 seconds, which also gives 0, not a negative count.
TEST(UserRepository, HoursSinceLastGame) {
    struct Case {
        int64_t last, now;
        int32_t hours;
    } cases[] = {{0, 1'000'000, 0},
                 {1'000'000, 1'000'000 + 3599, 0},
                 {1'000'000, 1'000'000 + 7200, 2},
                 {1'000'000, 999'000, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(UserRepository::CalculateHoursSinceLastGame(c.last, c.now), c.hours)
            << c.last << " " << c.now;
}

// StartNewSession raises the count from 2 to 3 and moves the 754 seconds, reported as 12 whole
// minutes. 19,800 seconds away are 5.5 hours, sent as 5. The play time of 3725 seconds becomes 62
// minutes before the average is taken, so the text is 62 / 3 = 20.667 and not 20.694.
TEST_F(UserRepositoryTest, InitEventMatchesItsGoldenText) {
    Data().sessionCnt->Value(2);
    Data().lastSessionTime->Value(Now - 19'800);
    Data().currentSessionPlaytime->Value(754.0f);
    player->playTime->Value(3725.0f);
    player->installTime->Value(Now - 3 * 86'400 - 3600);
    player->deaths->Value(4);
    sources.purchases = 2;
    sources.watchedAds = 7;
    repository->StartNewSession(ctx);

    const Analytics::AnalyticsCommand event = CreateInitEvent(ctx);
    EXPECT_EQ(event.event, "machine_learning");
    ExpectSameMembers(event.parameters,
                      R"({"init_event":{"session_cnt":"3","avg_playtime_lifetime":"20.667",)"
                      R"("hours_since_last_game":"5","days_since_install":"3","inapp_cnt":"2",)"
                      R"("ad_views_cnt":"7","playtime":"62","last_session_playtime":"12",)"
                      R"("global_death_count":"4"}})");
}

// A player with a pistol against a boss of 60000 health; hand-computed hardness 7.318.
void SetUpFight(Tests::FakeUserSnapshotSources& sources) {
    // Player: 40 * 1.5 = 60 per shot, 66 with criticals (0.8 + 0.2 * 1.5), one shot each 0.5 s:
    // 132 dps, so 60000 / 132 = 454.5 s. Boss: 30 * 0.9 * 0.95 = 25.65, less 10 defense, 1 flat
    // life steal and 132 * 0.05 = 6.6, leaves 8.05, so 500 / 8.05 = 62.1 s. The quotient is 7.318;
    // regen plays no part in it.
    StatValues player;
    player[StatType::Damage] = 40;
    player[StatType::Health] = 500;
    player[StatType::Regen] = 2.5;
    player[StatType::AttackRate] = 0.5;
    player[StatType::AdditionalAttackSpeed] = 1;
    player[StatType::CritChance] = 20;
    player[StatType::CritMult] = 150;
    player[StatType::BonusSequentialShotChance] = 1;
    player[StatType::Defense] = 10;
    player[StatType::ResistancePercent] = 1.1;
    player[StatType::EvasionChance] = 1.05;
    player[StatType::LifeStealFlat] = 2;
    player[StatType::LifeStealPercent] = 5;
    sources.playerStats = player;
    sources.weaponKey = "Pistol";
    sources.weaponMultipliers = {{"Pistol", 1.5}};
    BossSnapshot boss;
    boss.stats[StatType::Health] = 60'000;
    boss.stats[StatType::Damage] = 30;
    boss.stats[StatType::BonusSequentialShotChance] = 1;
    boss.stats[StatType::AttackRate] = 1;
    boss.stats[StatType::AdditionalAttackSpeed] = 1;
    sources.nextBoss = boss;
}

TEST_F(UserRepositoryTest, SnapshotEventMatchesItsGoldenText) {
    SetUpFight(sources);
    // The ads, balances and health up to StartNewSession are the baselines. The event then reports
    // 9 - 7 = 2 ads, 45 - 50 = -5 Hard and 375 - 400 = -25 health.
    sources.watchedAds = 7;
    SetAmount("Money", 1000);
    SetAmount("Hard", 50);
    SetAmount("ItemToken", 10);
    player->health->Value(400);
    repository->StartNewSession(ctx);

    sources.watchedAds = 9;
    sources.playerDps = 88.5;
    sources.adRewards = {{"Money", 250}, {"ItemToken", 3}};
    sources.trainingLevels = {{StatType::Damage, 5},
                              {StatType::Health, 4},
                              {StatType::Regen, 3},
                              {StatType::Speed, 2},
                              {StatType::CritChance, 1}};
    sources.lastBoss = 2;
    // Three decimals show the rounding: the balance is sent as 1523.46 and the revenue, 523.456,
    // as 523.46.
    SetAmount("Money", 1523.456);
    SetAmount("Hard", 45);
    SetAmount("ItemToken", 13.5);
    player->health->Value(375);
    // 185 seconds are sent as game minute 3; the 87.9 health spent and the hardness of 7.318 are
    // likewise cut to whole numbers.
    Data().currentSessionPlaytime->Value(185.0f);
    Model().deathCntSession = 1;
    Model().killsLastMinute = 12;
    Model().bossKillsLastMinute = 1;
    Model().shopActivityLastMinute = 2;
    Model().healthSpentLastMinute = 87.9;
    Model().upgradeActivityLastMinute = 3;

    ExpectSameMembers(
        CreateSnapshotEvent(ctx).parameters,
        R"({"user_snapshot_active_state":{"game_minute":"3","ad_cnt":"2","death_cnt":"1",)"
        R"("money_balance":"1523.46","health_ratio":"0.750","kills_last_minute":"12",)"
        R"("boss_kills_last_minute":"1","money_revenue_last_minute":"523.46","shop_activity_last_minute":"2",)"
        R"("health_spent_last_minute":"87","damage":"40","health":"500","regen":"2.50","damage_lvl":"5",)"
        R"("health_lvl":"4","regen_lvl":"3","speed_lvl":"2","critical_chance_lvl":"1","critical_mult_lvl":"0",)"
        R"("last_boss":"2","hardness_calculate":"7","money_ad_reward_calculate":"250.00","hard_balance":"45.00",)"
        R"("hard_revenue_last_minute":"-5.00","itemtoken_balance":"13.50","itemtoken_revenue_last_minute":"3.50",)"
        R"("sharpeningstone_balance":"0.00","sharpeningstone_revenue_last_minute":"0.00",)"
        R"("upgrade_activity_last_minute":"3.00","player_dps":"88.50","itemtoken_ad_reward_calculate":"3.00",)"
        R"("health_change_last_minute":"-25.00"}})");
    // The forecast works with the computed 132 dps, while the event's player_dps is the 88.5
    // supplied by the sources. The two must not be swapped.
    ASSERT_TRUE(sources.predictedDps.has_value());
    EXPECT_NEAR(*sources.predictedDps, 132.0, 1e-5);
}

TEST_F(UserRepositoryTest, ZeroStatsSendZerosAndNoNonFiniteNumbers) {
    // Empty stats give no maximum health, no player dps and no boss dps, so the health ratio and
    // the hardness would each divide by zero without a guard.
    sources.playerStats = StatValues{};
    sources.nextBoss = BossSnapshot{};
    sources.nextBoss->stats[StatType::Health] = 1000;
    player->health->Value(10);
    const std::string parameters = CreateSnapshotEvent(ctx).parameters;
    const auto members = nlohmann::json::parse(parameters)["user_snapshot_active_state"];
    EXPECT_EQ(members["hardness_calculate"], "0");
    EXPECT_EQ(members["health_ratio"], "0.000");
    for (const char* bad : {"nan", "inf", "NaN", "Infinity"})
        EXPECT_EQ(parameters.find(bad), std::string::npos) << parameters;

    // No sessions counted yet: the average play time is 0, not a quotient by 0.
    EXPECT_NE(CreateInitEvent(ctx).parameters.find(R"("avg_playtime_lifetime":"0.000")"), std::string::npos);
}

// A death raises both the lifetime and the session count and sends a snapshot straight away. The
// counters of the last minute must survive it, because they belong to the timed snapshot;
// killsLastMinute therefore stays at 3.
TEST_F(UserRepositoryTest, DeathsAreCountedAndSnapshottedWithoutEndingTheMinute) {
    UserSnapshotAnalyticsCommandRunner runner;
    runner.OnAwake(ctx);
    repository->StartNewSession(ctx);
    Model().killsLastMinute = 3;
    OnCharacterDeath(ctx);
    OnCharacterDeath(ctx);
    EXPECT_EQ(player->deaths->Value(), 2);
    EXPECT_EQ(Model().deathCntSession, 2);
    ASSERT_EQ(events.sent.size(), 2u);
    EXPECT_NE(events.sent[1].parameters.find(R"("death_cnt":"2","money_balance")"), std::string::npos);
    EXPECT_EQ(Model().killsLastMinute, 3);
    EXPECT_NE(CreateInitEvent(ctx).parameters.find(R"("global_death_count":"2")"), std::string::npos);

    // The session count starts again, the lifetime count does not.
    repository->StartNewSession(ctx);
    EXPECT_EQ(Model().deathCntSession, 0);
    EXPECT_EQ(player->deaths->Value(), 2);
    runner.Dispose();
}

}  // namespace
}  // namespace Orvane::Features::User
