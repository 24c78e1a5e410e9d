/*
 * Checks the two formulas behind the snapshot's fight forecast: the damage a player deals per
 * second, and how hard the next boss will be. Each table row fills a StatValues map from scratch
 * and calls the function directly, so no fixture or session is needed. Hardness is the player's
 * time to kill the boss divided by the boss's time to kill the player, so larger means harder. The
 * last test reads the same two durations back from the log.
 */
#include "Features/User/Private/UserPredictions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Support/LogCapture.h"

namespace Orvane::Features::User {
namespace {

using Core::StatType;

TEST(UserPredictions, PredictedDps) {
    // attackRate is the time between shots and attackSpeed divides it, so the first row gives 50 /
    // 0.5 = 100. The third gives 50 * 2.0 * 2 / 1 = 200. A zero in either must yield 0.
    struct Case {
        double damage, sequential, critChance, critMult, doubleShot, attackRate, attackSpeed;
        std::optional<double> weapon;
        double dps;
    } cases[] = {
        {50, 1, 0, 0, 0, 0.5, 1, std::nullopt, 100},
        {50, 1, 0, 0, 1, 0.5, 1, std::nullopt, 200},  // a double shot doubles it
        {50, 1, 0, 0, 0, 1, 2, 2.0, 200},             // weapon multiplier, faster attacks
        {50, 1, 50, 200, 0, 1, 1, std::nullopt, 75},  // half the shots critical at double damage
        {50, 1, 0, 0, 0, 0, 1, std::nullopt, 0},      // no attack rate
        {50, 1, 0, 0, 0, 1, 0, std::nullopt, 0},      // no attack speed
    };
    for (const Case& c : cases) {
        StatValues stats;
        stats[StatType::Damage] = c.damage;
        stats[StatType::BonusSequentialShotChance] = c.sequential;
        stats[StatType::CritChance] = c.critChance;
        stats[StatType::CritMult] = c.critMult;
        stats[StatType::DoubleShot] = c.doubleShot;
        stats[StatType::AttackRate] = c.attackRate;
        stats[StatType::AdditionalAttackSpeed] = c.attackSpeed;
        EXPECT_NEAR(GetPredictedDps(stats, c.weapon), c.dps, 1e-5) << c.critChance << " " << c.attackRate;
    }
}

// A player of 100 dps and 90 health against a boss of 4000 health and 40 dps: 40 s against 10 s.
TEST(UserPredictions, PredictedHardness) {
    // In the plain row, resistance 1.5 halves the boss's 40 dps to 20, defense takes off 10 and
    // life steal 2 * 0.5 = 1, leaving 9: 90 / 9 = 10 s, and 40 / 10 = 4. At the 0.75 cap the net
    // damage falls below zero, so the 0.1 floor gives 90 / 0.1 = 900 s.
    struct Case {
        const char* name;
        double playerDps, resistance, playerHealth;
        float hardness;
    } cases[] = {
        {"plain", 100, 1.5, 90, 4.0f},
        {"resistance capped at 0.75, net damage floored at 0.1", 100, 2.0, 90, 40.0f / 900.0f},
        {"no player dps", 0, 1.5, 90, 0.0f},
        {"no player health", 100, 1.5, 0, 0.0f},
    };
    for (const Case& c : cases) {
        StatValues player;
        player[StatType::Defense] = 10;
        player[StatType::ResistancePercent] = c.resistance;
        player[StatType::EvasionChance] = 1;
        player[StatType::LifeStealFlat] = 2;
        player[StatType::AttackRate] = 0.5;
        player[StatType::AdditionalAttackSpeed] = 1;
        player[StatType::Health] = c.playerHealth;
        StatValues boss;
        boss[StatType::Health] = 4000;
        EXPECT_FLOAT_EQ(GetPredictedHardness(player, c.playerDps, boss, 40), c.hardness) << c.name;
    }
}

// Without life steal the net damage is 40 * 0.5 - 10 = 10, so the boss needs 90 / 10 = 9 seconds
// here, not 10.
TEST(UserPredictions, HardnessLogsBothDurations) {
    Tests::LogCapture log;
    StatValues player;
    player[StatType::Defense] = 10;
    player[StatType::ResistancePercent] = 1.5;
    player[StatType::EvasionChance] = 1;
    player[StatType::Health] = 90;
    StatValues boss;
    boss[StatType::Health] = 4000;
    (void)GetPredictedHardness(player, 100, boss, 40);
    EXPECT_EQ(log.Texts(Engine::LogLevel::Info),
              (std::vector<std::string>{"[Snapshot] Player can kill boss for 40 seconds",
                                        "[Snapshot] Boss can kill player for 9 seconds"}));
}

}  // namespace
}  // namespace Orvane::Features::User
