#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "Game/IReward.h"

namespace Orvane::Features::GameReward {

// Where a given item came from, for the analytics.
namespace ItemSources {
inline constexpr std::string_view WORLD_DROP = "world_drop";
inline constexpr std::string_view GUN_STORE = "gun_store";
inline constexpr std::string_view PURCHASES = "purchases";
inline constexpr std::string_view BOSS_DROP = "boss_drop";
inline constexpr std::string_view MERGE = "merge";
}  // namespace ItemSources

// One new item of the player.
class ItemReward final : public RewardOf<ItemReward> {
public:
    static constexpr int32_t MIN_TIER_DISTRICT = 1;

    std::string itemKey;
    Inventory::Rarity rarity = Inventory::Rarity::Common;
    int32_t level = 0;
    // Not used when creating: one item is created.
    double amount = 0.0;
    // Handed to the single-reward window: show without waiting.
    bool force = false;
    // The item's tier.
    int32_t district = 0;
    // Apply does not present the item.
    bool disableAutoShow = false;
    std::string icon;
    std::string sourceKey;
    // ShowIfUnique remembers the item but shows nothing.
    bool SkipUniqueShowing = false;
    // Seconds before the single-reward window, when above 0.
    float presentDelay = 0.0f;

    const std::string& Icon() const override { return icon; }
    void Icon(std::string newIcon) override { icon = std::move(newIcon); }
    double Amount() const override { return amount; }
    void Amount(double newAmount) override { amount = newAmount; }
    const std::string& Key() const override { return itemKey; }
    void Key(std::string key) override { itemKey = std::move(key); }
    // The item's phrase, "ITEM" without one.
    std::string VisualName() const override;
    Inventory::Rarity Rarity() const override { return rarity; }
    // The rarity of the item to create is the record's own.
    void Rarity(Inventory::Rarity) override {}
    int32_t Tier() const { return district; }

    void Construct(Core::GameContext& ctx) override;
    // Presents the item (unless disableAutoShow), creates it, lights the new-item badge and records it
    // for the analytics. The district is passed as it is.
    void Apply(Core::GameContext& ctx) override;
    void ShowIfUnique(Core::GameContext& ctx) override;
    // Creates the item only, in district 1 at least.
    void ApplySilent(Core::GameContext& ctx) override;

    // The number under which the inventory remembers first-seen items.
    static int32_t GetNum(Core::GameContext& ctx, int32_t district, std::string_view itemKey);
};

}  // namespace Orvane::Features::GameReward
