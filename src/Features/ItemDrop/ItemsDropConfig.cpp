/*
 * Decides what a drop source pays out. A resource source returns its configured amount each time,
 * while a world item source picks the district's row of chances, rolls a tier index from it and
 * asks the gun smith for an item key. An empty reward stands for no drop at each of those steps.
 * The draw function comes from the caller, so the same sequence of numbers gives the same tier.
 */
#include "Features/ItemDrop/ItemsDropConfig.h"

#include <fmt/format.h>

#include "Core/Context/GameContext.h"
#include "Engine/Log.h"
#include "Features/GameReward/ItemReward.h"
#include "Features/GunSmith/GunSmithModel.h"
#include "Game/CheatVariables.h"

namespace Orvane::Features::ItemDrop {

Game::Reward ResourceDropConfig::GetReward(int32_t, Core::GameContext&, const Draw&) const {
    return Game::Reward(resourceData);
}

std::vector<DropRarityChance> WorldItemDropConfig::NewDistrictsDropChances() {
    // Pads short rows with zeros to ten entries and leaves longer ones as they are: the empty
    // first row becomes ten zeros, and the last row keeps its 13. A zero entry can never win a
    // roll.
    auto row = [](std::vector<float> chances, std::size_t size = 10) {
        chances.resize(std::max(size, chances.size()), 0.0f);
        return DropRarityChance{std::move(chances)};
    };
    return {
        row({}),
        row({3, 0.2f}),
        row({3, 0.3f, 0.1f}),
        row({3, 0.3f, 0.1f, 0.05f}),
        row({4, 1, 0.3f, 0.04f}),
        row({1, 3, 1.4f, 0.15f, 0.1f}),
        row({0, 2, 2, 1.5f, 0.1f}),
        row({0, 0, 2, 3, 2.5f, 0.08f}),
        row({0, 0, 2, 5, 5, 0.2f, 0.07f}),
        row({0, 0, 0, 2, 3.8f, 1.5f, 0.06f, 0.04f}),
        row({0, 0, 0, 2, 3, 3, 1.2f, 0.05f}),
        row({0, 0, 0, 2, 3, 3, 1.5f, 0.15f, 0.04f}),
        row({0, 0, 0, 2, 3, 3, 1.5f, 0.3f, 0.04f}),
        row({0, 0, 0, 0, 3, 3, 1.5f, 1, 0.4f, 0.03f}),
        row({0, 0, 0, 0, 3, 3, 1.5f, 1, 0.4f, 0.03f}),
        row({0, 0, 0, 0, 3, 3, 1.5f, 1, 1.5f, 0.4f, 0.034f}),
        row({0, 0, 0, 0, 3, 3, 1.5f, 1, 1.5f, 0.4f, 0.034f}),
        row({0, 0, 0, 0, 0, 3, 1.5f, 1, 1, 0.4f, 0.8f, 0.034f}),
        row({0, 0, 0, 0, 0, 3, 1.5f, 1, 1, 0.4f, 0.8f, 0.034f}),
        row({0, 0, 0, 0, 0, 0, 0, 4, 3, 1.2f, 1, 0.5f, 0.035f}),
        row({0, 0, 0, 0, 0, 0, 0, 4, 3, 1.2f, 1, 0.5f, 0.035f}),
    };
}

// Each index gets its own draw, so a higher index takes precedence and the lower ones share what
// is left. With {3, 0.2} index 1 wins 0.2% of the time, index 0 wins 3% of the remaining 99.8%,
// about 2.99%, and otherwise the result is -1. The strict comparison keeps a zero chance from
// winning even on a draw of 0.
int32_t WorldItemDropConfig::RollTierIndex(const DropRarityChance& chances, const Draw& draw) {
    for (auto i = static_cast<int32_t>(chances.chances.size()) - 1; i >= 0; --i)
        if (chances.chances[static_cast<std::size_t>(i)] > draw() * 100.0f)
            return i;
    return -1;
}

Game::Reward WorldItemDropConfig::GetReward(int32_t sourceDistrict, Core::GameContext& ctx,
                                            const Draw& draw) const {
    const std::vector<DropRarityChance> table = NewDistrictsDropChances();
    if (sourceDistrict < 0 || sourceDistrict >= static_cast<int32_t>(table.size()))
        return {};
    const DropRarityChance& chances = table[static_cast<std::size_t>(sourceDistrict)];
    int32_t index = RollTierIndex(chances, draw);
    const Game::CheatVariables& cheats = Game::CheatVariables::Current();
    // The cheat replaces the result after the roll, so the draws are used up either way.
    if (cheats.alwaysDropWorldItems)
        index = cheats.rarityItem;
    if (index < 0)
        return {};
    // A cheat index may lie past the end of the row, in which case the log shows a chance of 0.
    const float chance = index < static_cast<int32_t>(chances.chances.size())
                             ? chances.chances[static_cast<std::size_t>(index)]
                             : 0.0f;
    Engine::Log::Info(fmt::format("[DROP] - District: {} rolled rarity - {} with chance [{}]", sourceDistrict,
                                  index, chance));
    auto* smith = ctx.Find<GunSmith::GunSmithModel>();
    // No gun smith or no available item ends in an empty reward, even though the roll has already
    // been logged.
    const std::string key = smith != nullptr ? smith->GetRandomAvailableItemKey(ctx) : std::string();
    if (key.empty())
        return {};
    GameReward::ItemReward reward;
    reward.itemKey = key;
    const int32_t tier = static_cast<int32_t>(Items::GetRarityFromTier(index)) + 1;
    reward.rarity = static_cast<Inventory::Rarity>(tier);
    reward.district = tier;
    reward.level = 1;
    reward.amount = 1;
    reward.force = false;
    reward.disableAutoShow = false;
    reward.sourceKey = GameReward::ItemSources::WORLD_DROP;
    return Game::Reward(std::move(reward));
}

}  // namespace Orvane::Features::ItemDrop
