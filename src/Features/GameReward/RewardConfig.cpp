/*
 * Turns a designer's asset node into a flat description of a reward, and that description into the
 * reward itself. Read fills every field whatever the type, with a default for each one the asset
 * leaves out; Build then chooses by type which fields count. An item ignores the currency key, and
 * a resource uses only the currency key, amount and icon. Building changes nothing in the config,
 * so one config can build any number of rewards.
 */
#include "Features/GameReward/RewardConfig.h"

#include "Engine/Assets/AssetJson.h"
#include "Features/GameResources/ResourceData.h"
#include "Features/GameReward/ItemReward.h"

namespace Orvane::Features::GameReward {

namespace {

constexpr Engine::EnumName<RewardType> RewardTypeNames[] = {
    {"None", RewardType::None}, {"Resource", RewardType::Resource}, {"Item", RewardType::Item}};

using Inventory::Rarity;
using Inventory::RarityNames;

// The single-reward window of an item from designer data waits this long.
constexpr float ItemPresentDelay = 2.0f;

}  // namespace

RewardConfig RewardConfig::Read(const Engine::AssetNode& node) {
    RewardConfig config;
    config.Icon = node.OptionalString("Icon").value_or("");
    // The default matters: an entry with only a CurrencyKey and an Amount of 5 already describes 5
    // of that currency.
    config.Type = node.OptionalEnum("Type", RewardTypeNames).value_or(RewardType::Resource);
    if (config.Type == RewardType::None)
        node.Field("Type").Fail(
            "a reward of type None gives nothing: make it a Resource or an Item, or remove it");
    config.Amount = node.OptionalDouble("Amount").value_or(0.0);
    config.Rarity = node.OptionalEnum("Rarity", RarityNames).value_or(Rarity::Common);
    config.ItemKey = node.OptionalString("ItemKey").value_or("");
    config.ItemDistrict = node.OptionalInt32("ItemDistrict").value_or(0);
    config.ItemLevel = node.OptionalInt32("ItemLevel").value_or(0);
    config.CurrencyKey = node.OptionalString("CurrencyKey").value_or("");
    config.sourceKey = node.OptionalString("sourceKey").value_or("");
    return config;
}

Reward RewardConfig::Build() const {
    switch (Type) {
        case RewardType::Resource:
            return BuildResource();
        case RewardType::Item:
            return BuildItem();
        case RewardType::None:
            break;
    }
    // Reached for None, which a config filled in code can still hold although Read refuses it. The
    // empty Reward tests false, and AddTo relies on that.
    return Reward();
}

ItemReward RewardConfig::BuildItem() const {
    ItemReward reward;
    reward.itemKey = ItemKey;
    reward.rarity = Rarity;
    reward.level = ItemLevel;
    reward.amount = Amount;
    reward.force = false;
    reward.district = ItemDistrict;
    reward.disableAutoShow = false;
    reward.icon = Icon;
    reward.sourceKey = sourceKey;
    reward.SkipUniqueShowing = false;
    reward.presentDelay = ItemPresentDelay;
    return reward;
}

GameResources::ResourceData RewardConfig::BuildResource() const {
    return GameResources::ResourceData(CurrencyKey, Amount, Icon);
}

bool RewardConfig::AddTo(RewardList& rewards) const {
    Reward reward = Build();
    if (!reward)
        return false;
    Core::Add(rewards, std::move(reward));
    return true;
}

}  // namespace Orvane::Features::GameReward
