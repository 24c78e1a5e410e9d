/*
 * Estimates a fight from final stat values. AttackRate feeds GetPredictedDps, and the damage
 * figures are then passed to GetPredictedHardness, which compares two kill times; Quotient keeps
 * zero divisors from spreading infinities.
 */
#include "Features/User/Private/UserPredictions.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Log.h"

namespace Orvane::Features::User {

namespace {

using Core::StatType;

// Percent stats are applied with the single-precision factor.
constexpr float Percent = 0.01f;

double Quotient(double dividend, double divisor) {
    return divisor == 0.0 ? 0.0 : dividend / divisor;
}

}  // namespace

double AttackRate(const StatValues& stats) {
    return Quotient(stats[StatType::AttackRate], stats[StatType::AdditionalAttackSpeed]);
}

// With damage 100, shot factor 1, crit chance 25, crit multiplier 200, double shot 0.2 and an
// attack every 0.5 seconds: crit is 0.25 * (2 - 1) + 1 = 1.25, a volley 1.2 * 1.25 * 100 = 150,
// the result 300.
double GetPredictedDps(const StatValues& stats, std::optional<double> weaponMultiplier) {
    double base = stats[StatType::Damage] * stats[StatType::BonusSequentialShotChance];
    if (weaponMultiplier)
        base *= *weaponMultiplier;
    const double crit =
        stats[StatType::CritChance] * Percent * (stats[StatType::CritMult] * Percent - 1.0) + 1.0;
    return Quotient((stats[StatType::DoubleShot] + 1.0) * crit * base, AttackRate(stats));
}

float GetPredictedHardness(const StatValues& player, double playerDps, const StatValues& boss,
                           double bossDps) {
    const double attackRate = AttackRate(player);
    const double defenseCap = 0.75 * bossDps;
    const double defense = player[StatType::Defense];
    // Flat defense absorbs at most three quarters of the boss's damage, and a negative value
    // counts as 0.
    const double def = defense < 0.0 ? 0.0 : defense > defenseCap ? defenseCap : defense;
    // Resistance and evasion are stored as 1 plus the share, so 1.2 means 20%. Only resistance is
    // capped, at 75%.
    const float res = std::min(static_cast<float>(player[StatType::ResistancePercent] - 1.0), 0.75f);
    const double incoming =
        std::max(0.0, (1.0 - res) * (1.0 - (player[StatType::EvasionChance] - 1.0)) * bossDps - def);
    // The floor of 0.1 keeps the divisor below positive even when healing outweighs the damage.
    const double net = std::max(0.1, incoming - (player[StatType::LifeStealFlat] * attackRate +
                                                 player[StatType::LifeStealPercent] * playerDps * Percent));
    const double playerKillsBoss = Quotient(boss[StatType::Health], playerDps);
    const double bossKillsPlayer = Quotient(player[StatType::Health], net);
    Engine::Log::Info(fmt::format("[Snapshot] Player can kill boss for {} seconds", playerKillsBoss));
    Engine::Log::Info(fmt::format("[Snapshot] Boss can kill player for {} seconds", bossKillsPlayer));
    // Above 1 the boss would win: 20 seconds against 10 gives 2.
    return static_cast<float>(Quotient(playerKillsBoss, bossKillsPlayer));
}

}  // namespace Orvane::Features::User
