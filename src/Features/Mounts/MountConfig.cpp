/*
 * Reads the bike's configuration from an asset and rejects data that the prices, values and tiers
 * could not work with. MountConfig::Read checks the tier count first, because the checks on
 * upgrades, caps and icons are measured against it, then reads each upgrade through ReadUpgrade.
 * Once all upgrades are in, it computes the levels needed for each tier and compares them with the
 * stored list, or uses them when there is none. The checks rely on Fail not returning, since the
 * code after them uses the values they guard.
 */
#include <set>
#include <string>

#include "Core/Stats/StatAssets.h"
#include "Core/Stats/StatExtensions.h"
#include "Engine/Assets/AssetJson.h"
#include "Features/Mounts/MountModel.h"

namespace Orvane::Features::Mounts {

namespace {

using Core::StatType;

constexpr Engine::EnumName<UpgradeTarget> TargetNames[] = {
    {"Mount", UpgradeTarget::Mount},
    {"Character", UpgradeTarget::Character},
    {"Business", UpgradeTarget::Business},
};

// The types the balance prices.
bool Priced(StatType type) {
    // Has to agree with the types MountBalance::GetPrice handles: one accepted here without a
    // curve there would load and then throw when its price is asked.
    switch (type) {
        case StatType::Damage:
        case StatType::Health:
        case StatType::Regen:
        case StatType::Speed:
        case StatType::Defense:
        case StatType::LifeStealPercent:
        case StatType::EvasionChance:
            return true;
        default:
            return false;
    }
}

MountUpgradeConfig ReadUpgrade(const Engine::AssetNode& node) {
    MountUpgradeConfig upgrade;
    upgrade.key = node.String("key");
    // `key` must be read first, as it stands in for a missing localization key.
    upgrade.localizationKey = node.OptionalString("localizationKey").value_or(upgrade.key);
    upgrade.tier = node.Int32("tier");
    upgrade.icon = node.OptionalString("icon").value_or("");
    upgrade.type = Core::ReadStatType(node.Field("type"));
    upgrade.modType = node.Enum("modType", Core::StatModTypeNames);
    upgrade.target = node.Enum("target", TargetNames);
    upgrade.suffix = node.OptionalString("suffix").value_or("");
    upgrade.isPercentValue = node.OptionalBool("isPercentValue").value_or(false);
    upgrade.maxLevels = node.List("maxLevels", &Engine::AssetNode::AsInt32);
    // Zero is accepted, so an upgrade can have no levels at a given tier.
    for (const int32_t cap : upgrade.maxLevels)
        if (cap < 0)
            node.Fail("The bike upgrade " + upgrade.key + " has a negative level cap");
    if (!Priced(upgrade.type))
        node.Fail("The bike upgrade " + upgrade.key + " modifies " + Core::GetName(upgrade.type) +
                  ", which has no price curve");
    // Speed is the only stat accepted for a business, since the modifier is later put on the
    // business's stat of the same type.
    if (upgrade.target == UpgradeTarget::Business && upgrade.type != StatType::Speed)
        node.Fail("The bike upgrade " + upgrade.key + " targets the businesses, which have no " +
                  Core::GetName(upgrade.type));
    return upgrade;
}

}  // namespace

std::vector<int32_t> MountConfig::ComputeTiersRequirement() const {
    std::vector<int32_t> requirement;
    // Entry i is the number of levels needed to go from tier i + 1 to tier i + 2, so three tiers
    // give two entries and a single tier gives none.
    for (int32_t i = 0; i + 1 < tiersCount; ++i) {
        int32_t sum = 0;
        for (const MountUpgradeConfig& upgrade : upgrades) {
            if (upgrade.tier > i + 1 || upgrade.maxLevels.empty())
                continue;
            // The cap for tier i + 1 sits at index i, and a shorter list repeats its last cap.
            // Take an upgrade of tier 1 with caps 20, 50, 90 and one of tier 2 with caps 0, 20,
            // 50: the first entry is 20, as the second upgrade is not open yet, and the next is 50
            // + 20 = 70. Empty lists are skipped above because size() - 1 would wrap around.
            const size_t index = std::min(static_cast<size_t>(i), upgrade.maxLevels.size() - 1);
            sum += upgrade.maxLevels[index];
        }
        requirement.push_back(sum);
    }
    return requirement;
}

MountConfig MountConfig::Read(const Engine::AssetNode& node) {
    MountConfig config;
    config.view = node.String("view");
    config.Key = config.view;
    config.tiersCount = node.Int32("tiersCount");
    // The prices and values have curves for tiers 1 to 3 only.
    if (config.tiersCount < 1 || config.tiersCount > 3)
        node.Field("tiersCount").Fail("The bike has 1 to 3 tiers, not " + std::to_string(config.tiersCount));
    const Engine::AssetNode list = node.Array("upgrades");
    std::set<std::string> keys;
    for (size_t i = 0; i < list.Size(); ++i) {
        const Engine::AssetNode entry = list.At(i);
        MountUpgradeConfig upgrade = ReadUpgrade(entry);
        // insert reports false in `second` when the key is already in the set.
        if (!keys.insert(upgrade.key).second)
            entry.Fail("The bike upgrade " + upgrade.key + " is listed twice");
        if (upgrade.tier < 1 || upgrade.tier > config.tiersCount)
            entry.Fail("The bike upgrade " + upgrade.key + " opens at tier " + std::to_string(upgrade.tier) +
                       " of " + std::to_string(config.tiersCount));
        // Every tier the bike reaches reads the cap of every upgrade at that tier.
        if (static_cast<int32_t>(upgrade.maxLevels.size()) < config.tiersCount)
            entry.Fail("The bike upgrade " + upgrade.key + " has " +
                       std::to_string(upgrade.maxLevels.size()) + " level caps for " +
                       std::to_string(config.tiersCount) + " tiers");
        // Moved only after the last check, because the messages above still need the key and caps.
        config.upgrades.push_back(std::move(upgrade));
    }
    // Needs the complete upgrade list, so it cannot run inside the loop.
    const std::vector<int32_t> computed = config.ComputeTiersRequirement();
    if (const auto stored = node.OptionalField("tiersRequirement")) {
        config.tiersRequirement = node.List("tiersRequirement", &Engine::AssetNode::AsInt32);
        // Compared before the loop below, which indexes the stored list by the computed one's
        // length.
        if (config.tiersRequirement.size() != computed.size())
            stored->Fail("The bike's " + std::to_string(config.tiersCount) + " tiers need " +
                         std::to_string(computed.size()) + " requirements, not " +
                         std::to_string(config.tiersRequirement.size()));
        for (size_t i = 0; i < computed.size(); ++i) {
            if (config.tiersRequirement[i] == computed[i])
                continue;
            // Name the upgrades whose caps make up the disagreeing sum.
            std::string named;
            // The same tier test as in ComputeTiersRequirement, so the message lists the upgrades
            // that were summed.
            for (const MountUpgradeConfig& upgrade : config.upgrades)
                if (upgrade.tier <= static_cast<int32_t>(i) + 1)
                    named += (named.empty() ? "" : ", ") + upgrade.key;
            stored->Fail("Tier " + std::to_string(i + 2) + " requires " +
                         std::to_string(config.tiersRequirement[i]) + " levels, but the caps of " + named +
                         " at tier " + std::to_string(i + 1) + " sum to " + std::to_string(computed[i]));
        }
    } else {
        config.tiersRequirement = computed;
    }
    config.tiersIcon = node.List("tiersIcon", &Engine::AssetNode::AsString);
    // One icon per tier is the minimum; extra ones are kept.
    if (static_cast<int32_t>(config.tiersIcon.size()) < config.tiersCount)
        node.Field("tiersIcon")
            .Fail("The bike has " + std::to_string(config.tiersCount) + " tiers but " +
                  std::to_string(config.tiersIcon.size()) + " tier icons");
    const Engine::AssetNode base = node.Object("baseStats");
    bool speed = false;
    bool damage = false;
    for (const auto& [name, value] : base.Members()) {
        const auto type = Core::StatTypeFromName(name);
        if (!type)
            value.Fail("No stat is named " + name);
        // The flags remember across all members whether the two required stats were seen, whatever
        // their order.
        speed = speed || *type == StatType::Speed;
        damage = damage || *type == StatType::Damage;
        config.baseStats.emplace_back(*type, value.AsDouble());
    }
    // Checked after the loop, when no later member can still supply them; other stats are
    // optional.
    if (!speed || !damage)
        base.Fail("The bike's base stats need Speed and Damage");
    return config;
}

}  // namespace Orvane::Features::Mounts
