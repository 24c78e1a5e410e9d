#pragma once

#include <string>
#include <utility>

#include "Core/Utils/List.h"
#include "Game/IReward.h"

namespace Orvane::Features::GameResources {

// An amount of one resource: an entry of a cost, and the resource reward.
class ResourceData final : public GameReward::RewardOf<ResourceData> {
public:
    std::string key;
    double value = 0.0;
    // Sprite key; filled by Construct.
    std::string icon;

    ResourceData() = default;
    ResourceData(std::string key, double value, std::string icon = {})
        : key(std::move(key)), value(value), icon(std::move(icon)) {}

    const std::string& Icon() const override { return icon; }
    void Icon(std::string newIcon) override { icon = std::move(newIcon); }
    double Amount() const override { return value; }
    void Amount(double amount) override { value = amount; }
    const std::string& Key() const override { return key; }
    void Key(std::string newKey) override { key = std::move(newKey); }
    std::string VisualName() const override { return key; }
    // Resources have no rarity.
    Inventory::Rarity Rarity() const override { return Inventory::Rarity::Common; }
    void Rarity(Inventory::Rarity) override {}

    // The icon of the resource's static data.
    void Construct(Core::GameContext& ctx) override;
    // Adds the amount and tells the repository's listeners.
    void Apply(Core::GameContext& ctx) override;
    void ShowIfUnique(Core::GameContext&) override {}
    // Adds the amount without telling anyone but the discovered flag's listeners.
    void ApplySilent(Core::GameContext& ctx) override;

    bool operator==(const ResourceData& other) const {
        return key == other.key && value == other.value && icon == other.icon;
    }
};

// A cost: entries in the order its balance added them, the same key possibly twice. As a rule rented
// from Core::ListPool<ResourceData>; whoever rents it releases it.
using CostList = Core::List<ResourceData>;

}  // namespace Orvane::Features::GameResources
