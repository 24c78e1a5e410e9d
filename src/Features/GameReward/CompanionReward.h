#pragma once

#include <string>
#include <utility>

#include "Game/IReward.h"

namespace Orvane::Features::GameReward {

// Duplicates of a companion: an amount of the companion's own currency.
class CompanionReward final : public RewardOf<CompanionReward> {
public:
    std::string companionKey;
    double amount = 0.0;
    std::string icon;
    Inventory::Rarity rarity = Inventory::Rarity::Common;

    const std::string& Icon() const override { return icon; }
    void Icon(std::string newIcon) override { icon = std::move(newIcon); }
    double Amount() const override { return amount; }
    void Amount(double newAmount) override { amount = newAmount; }
    const std::string& Key() const override { return companionKey; }
    void Key(std::string key) override { companionKey = std::move(key); }
    std::string VisualName() const override { return companionKey; }
    Inventory::Rarity Rarity() const override { return rarity; }
    void Rarity(Inventory::Rarity newRarity) override { rarity = newRarity; }

    // Icon and rarity of the companion's designer data.
    void Construct(Core::GameContext& ctx) override;
    // Adds the amount of the companion's currency, telling the resources' listeners.
    void Apply(Core::GameContext& ctx) override;
    // The single-reward window, the first time the companion is met only.
    void ShowIfUnique(Core::GameContext& ctx) override;
    // The same as Apply.
    void ApplySilent(Core::GameContext& ctx) override { Apply(ctx); }
};

}  // namespace Orvane::Features::GameReward
