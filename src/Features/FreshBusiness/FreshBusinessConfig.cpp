/*
 * Expands the compact business table into full configurations. Every business gets the same set of
 * upgrade lines from Lines, with key, owner and currency adjusted for a few businesses. The order
 * of both tables matters: a row's position sets its district, and a line's position decides which
 * exceptions apply to it.
 */
#include "Features/FreshBusiness/FreshBusinessConfig.h"

#include "Features/FreshBusiness/Private/FreshBusinessTable.h"

namespace Orvane::Features::FreshBusiness {

namespace {

using Core::StatModType;
using Core::StatType;

// One upgrade line as a template, before it is tied to a business.
struct LineRow {
    std::string_view key;
    std::string_view locKey;
    std::string_view icon;
    StatType statType;
    StatModType statModType;
    UpgradeTarget upgradeTarget;
    int32_t maxLevel;
    // Empty: the business's output.
    std::string_view currencyKey;
};

// The builder refers to these by index: 2 and 3 are the efficiency lines, and 4 onwards are the
// character lines. Inserting or moving a row means changing those numbers too.
constexpr LineRow Lines[] = {
    {"Capacity", "CAPACITY", "capacity", StatType::Capacity, StatModType::Flat, UpgradeTarget::Business, 50,
     ""},
    {"Speed", "SPEED", "speed", StatType::Speed, StatModType::Flat, UpgradeTarget::Business, 50, ""},
    {"Efficiency1", "EFFICIENCY", "efficency", StatType::Efficiency, StatModType::Flat,
     UpgradeTarget::Business, 50, "Money"},
    {"Efficiency2", "EFFICIENCY_MULT", "efficency_gold", StatType::Efficiency, StatModType::PercentMult,
     UpgradeTarget::Business, 10, "Hard"},
    {"wood_damage", "WOOD_DAMAGE", "DPS", StatType::Damage, StatModType::PercentMult,
     UpgradeTarget::Character, 50, ""},
    {"wood_health", "WOOD_HEALTH", "Health", StatType::Health, StatModType::PercentMult,
     UpgradeTarget::Character, 50, ""},
    {"wood_regen", "WOOD_REGEN", "Health_Regen", StatType::Regen, StatModType::PercentMult,
     UpgradeTarget::Character, 50, ""},
};

// The character lines of these are the Woodmill's, paid in wood.
bool SharesWoodmillCharacterLines(std::string_view key) {
    // The Woodmill itself need not be listed, as its lines carry its own key anyway.
    return key == "Apples" || key == "Garage" || key == "Tools" || key == "Plant";
}

}  // namespace

std::vector<FreshBusinessConfig> BuildFreshBusinessConfigs() {
    std::vector<FreshBusinessConfig> configs;
    configs.reserve(FreshBusinessTable.size());
    for (std::size_t i = 0; i < FreshBusinessTable.size(); ++i) {
        const FreshBusinessRow& row = FreshBusinessTable[i];
        // The space reserved above keeps the vector from reallocating while it is filled.
        FreshBusinessConfig& config = configs.emplace_back();
        config.key = row.key;
        config.locKey = row.locKey;
        config.innerRes = "Money";
        config.outRes = row.outRes;
        config.iconKey = row.iconKey;
        config.district = static_cast<int32_t>(i) + 1;
        config.powerRequired = row.powerRequired;
        // Only the first three businesses get these values; the others keep the defaults of
        // FreshBusinessConfig.
        if (i < 3) {
            config.eventValue = 1;
            config.maxLevel = 3;
            config.maxQueueSize = 8;
        }
        for (std::size_t line = 0; line < std::size(Lines); ++line) {
            const LineRow& l = Lines[line];
            const bool woodmills = line >= 4 && SharesWoodmillCharacterLines(row.key);
            FreshBusinessUpgradeConfig& upgrade = config.upgradeConfigs.emplace_back();
            // Both efficiency lines of "Plant" carry the same key, so within that business only
            // position, currency or modifier type tells them apart.
            upgrade.key = row.key == "Plant" && (line == 2 || line == 3) ? "Efficiency" : l.key;
            upgrade.locKey = l.locKey;
            upgrade.icon = l.icon;
            upgrade.businessKey = woodmills ? "Woodmill" : row.key;
            upgrade.maxLevel = l.maxLevel;
            upgrade.statType = l.statType;
            upgrade.statModType = l.statModType;
            upgrade.upgradeTarget = l.upgradeTarget;
            // The Woodmill exception comes first, then an empty currency falls back to the
            // business's output. For "Garage", wood_damage is paid in "Wood", Capacity in the
            // garage's own output and Efficiency1 in "Money".
            upgrade.currencyKey = woodmills ? "Wood" : l.currencyKey.empty() ? row.outRes : l.currencyKey;
        }
    }
    return configs;
}

}  // namespace Orvane::Features::FreshBusiness
