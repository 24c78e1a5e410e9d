/*
 * Expands a compact list of twenty groups, one per paying resource, into the shop's full upgrade
 * table and publishes it. Each group yields damage, health, regen and defense rows, and the last
 * ten add a fifth. A row's key, title, icons and modifier type are derived from its group, word
 * and stat. The order of the rows matters, because upgrade models follow it and the repository's
 * Set assigns levels by position.
 */
#include "Features/EliteTraining/EliteTrainingConfig.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace Orvane::Features::EliteTraining {

namespace {

using Core::StatModType;
using Core::StatType;

// The prefix begins every key of the group, and saved levels are found by key, so changing a
// prefix cuts its upgrades off from their saved levels.
struct Group {
    std::string_view prefix;
    std::string_view currency;
    std::string_view businessIcon;
    // The fifth row, empty for none.
    std::string_view fifth;
    // Read only when `fifth` is not empty.
    StatType fifthStat;
    // Spelled "defence" by these groups' designers; their saves hold the key as it is.
    bool defence;
    // Pizza and concrete list defense before regen.
    bool defenseFirst;
};

// A filler for groups without a fifth row. It equals StatType::Damage, so test `fifth` for
// emptiness, not `fifthStat` against this.
constexpr StatType None = StatType::Damage;

// Each currency must also stand in the balance's currency table, or pricing its upgrades throws
// std::out_of_range.
constexpr std::array<Group, 20> Groups{{
    {"wood", "Wood", "Wood", "", None, false, false},
    {"apple", "Apples", "Apple_Icon", "", None, false, false},
    {"metal", "Metals", "Metal", "", None, false, false},
    {"chainsaw", "Saw", "Chainsaw", "", None, false, false},
    {"ingot", "Ingots", "Ingot", "", None, false, false},
    {"chemicals", "Chemicals", "Chemical", "", None, false, false},
    {"pill", "Pills", "Pill", "", None, false, false},
    {"flour", "Flour", "Flour", "", None, false, false},
    {"pizza", "Pizzas", "Pizza", "", None, false, true},
    {"pie", "Pies", "Pie", "", None, false, false},
    {"logs", "Logs", "Logs", "evasion", StatType::EvasionChance, false, false},
    {"applejuice", "AppleJuice", "AppleJuice", "critchance", StatType::CritChance, true, false},
    {"techsprings", "TechSprings", "Springs", "lifesteal", StatType::LifeStealPercent, false, false},
    {"bricks", "Bricks", "Bricks", "attackspeed", StatType::AttackRate, true, false},
    {"concrete", "Concrete", "Concrete", "critdamage", StatType::CritMult, false, true},
    {"powder", "Powder", "Powder", "lifesteal", StatType::LifeStealPercent, true, false},
    {"clothes", "Clothes", "Clothes", "evasion", StatType::EvasionChance, false, false},
    {"superflour", "SuperFlour", "SuperFlour", "critdamage", StatType::CritMult, true, false},
    {"fuel", "Fuel", "Fuel", "critchance", StatType::CritChance, true, false},
    {"jewelry", "Jewelry", "Jewelry", "attackspeed", StatType::AttackRate, false, false},
}};

// EvasionChance has no case of its own and takes the default, so a new stat without a case would
// silently show the evasion icon.
std::string_view IconOf(StatType stat) {
    switch (stat) {
        case StatType::Damage:
            return "DPS";
        case StatType::Health:
            return "Health";
        case StatType::Regen:
            return "Health_Regen";
        case StatType::Defense:
            return "InvDefenseStat";
        case StatType::AttackRate:
            return "StatAttackSpeed";
        case StatType::CritChance:
            return "Crit_chance";
        case StatType::CritMult:
            return "Crit_multiplicator";
        case StatType::LifeStealPercent:
            return "StatLifeSteal";
        default:
            return "StatEvasion";
    }
}

// The stat decides first. Only the stats left over, Damage, Health, Regen and Defense, get as far
// as the comparison by key.
StatModType ModTypeOf(const std::string& key, StatType stat) {
    switch (stat) {
        case StatType::EvasionChance:
        case StatType::LifeStealPercent:
        case StatType::AttackRate:
            return StatModType::PercentAdd;
        case StatType::CritChance:
        case StatType::CritMult:
            return StatModType::Flat;
        default:
            break;
    }
    // Whole keys are compared: "logs_regen" is PercentAdd, while "logs_damage" and "wood_regen"
    // stay PercentMult.
    for (const std::string_view added : {"logs_regen", "logs_defense", "jewelry_regen", "jewelry_defense"})
        if (key == added)
            return StatModType::PercentAdd;
    return StatModType::PercentMult;
}

// The "applejuice" group with the word "defence" gives the key "applejuice_defence" and the name
// "APPLEJUICE_DEFENCE".
EliteTrainingUpgradeConfig Row(const Group& group, std::string_view word, StatType stat) {
    EliteTrainingUpgradeConfig row;
    row.key = std::string(group.prefix) + "_" + std::string(word);
    row.name = row.key;
    // The lambda takes unsigned char because std::toupper is undefined for negative values other
    // than EOF.
    std::transform(row.name.begin(), row.name.end(), row.name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    row.currency = std::string(group.currency);
    row.statType = stat;
    row.icon = std::string(IconOf(stat));
    // One row differs from its group: "chemicals_defense" gets "Chemicals", the other chemicals
    // rows get "Chemical".
    row.businessIcon = row.key == "chemicals_defense" ? "Chemicals" : std::string(group.businessIcon);
    row.statModType = ModTypeOf(row.key, stat);
    return row;
}

}  // namespace

EliteTrainingConfig BuildEliteTrainingConfig() {
    EliteTrainingConfig config;
    // Twenty groups of four rows plus ten fifth rows: 80 + 10 = 90.
    config.upgradeConfigs.reserve(90);
    for (const Group& group : Groups) {
        auto& rows = config.upgradeConfigs;
        rows.push_back(Row(group, "damage", StatType::Damage));
        rows.push_back(Row(group, "health", StatType::Health));
        const EliteTrainingUpgradeConfig regen = Row(group, "regen", StatType::Regen);
        const EliteTrainingUpgradeConfig defense =
            Row(group, group.defence ? "defence" : "defense", StatType::Defense);
        // The pizza group comes out as damage, health, defense, regen; the wood group as damage,
        // health, regen, defense.
        rows.push_back(group.defenseFirst ? defense : regen);
        rows.push_back(group.defenseFirst ? regen : defense);
        if (!group.fifth.empty())
            rows.push_back(Row(group, group.fifth, group.fifthStat));
    }
    return config;
}

Engine::Task<void> EliteTrainingConfigProvider::Provide(Core::GameContext& ctx) {
    config = BuildEliteTrainingConfig();
    // The address of the member is published, and upgrade models keep pointers to its rows. The
    // table must stay in place and its vector must not grow while they are in use.
    publications_.Slot<EliteTrainingConfig>(ctx, &config);
    co_return;
}

void EliteTrainingConfigProvider::Dispose(Core::GameContext&) {
    publications_.Withdraw();
}

}  // namespace Orvane::Features::EliteTraining
