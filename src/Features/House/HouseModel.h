#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Context/Subscription.h"
#include "Core/Context/Var.h"
#include "Core/Providers/IConfig.h"
#include "Core/Repositories/BaseModel.h"
#include "Features/Buildings/IUnlockableBuildingModel.h"
#include "Features/House/HouseBalance.h"
#include "Features/House/HouseData.h"
#include "Game/IReward.h"

namespace Orvane::Engine {
class AssetNode;
}

namespace Orvane::Features::House {

// The house as the location places it.
struct HouseConfig final : Core::IConfig {
    std::string key;
    int32_t rollMaxLevel = 10;
    int32_t maxLevel = 10;

    std::string_view Key() const override { return key; }

    // {"key", "rollMaxLevel", "maxLevel"}: both levels 1 to 10, the rows of the chance table.
    static HouseConfig Read(const Engine::AssetNode& node);
};

// What a house level grants, with what the house window shows of it.
struct HouseLevelReward {
    std::string icon;
    // Phrase key.
    std::string name;
    int32_t tier = 0;
    Game::Reward reward;
};

// The house: renovated for money, levelled up with business outputs (each level from 1 to 10 unlocks one
// production business), and the companion roll paid in "CompanionToken" whose experience raises the roll
// level.
class HouseModel final : public Core::BaseModel<HouseData, HouseConfig, HouseBalance>,
                         public Buildings::IUnlockableBuildingModel {
public:
    // Roll experience the next roll level needs.
    Core::Var<int32_t> requiredExp;
    std::vector<HouseLevelReward> rewards;
    Core::GameContext* ctx = nullptr;
    // Where the HUD keeps its watch on the level.
    Core::Subscription<int32_t> isub;

    HouseModel();
    ~HouseModel() override;

    // Builds the level rewards and grants at once those of levels reached but not yet granted.
    void Init(HouseData* data, HouseConfig* staticData, HouseBalance* balance) override;
    void SetContext(Core::GameContext& context) { ctx = &context; }

    int32_t Level() const { return data->level->Value(); }
    int32_t RollLevel() const { return data->rollLevel->Value(); }
    bool IsUnlocked() const { return data->isUnlocked->Value(); }

    bool CanLevelUp(Core::GameContext& ctx);
    bool IsMaxLevel() const;
    std::unique_ptr<GameResources::CostList> GetLevelUpCost() const;
    bool TryLevelUp(Core::GameContext& ctx);

    bool CanRoll(Core::GameContext& ctx, int32_t num, bool withBuy);
    // Draws `num` companions, then pays and grants one copy of each, shown in the rewards window. A draw
    // that meets a rarity without companions is refused before anything is paid. True when it rolled.
    bool TryRoll(Core::GameContext& ctx, int32_t num);
    // One roll without the buy offer, the windows or analytics.
    bool TryRollSilent(Core::GameContext& ctx);
    // One copy of a random companion, granted silently without payment.
    void GetRandomItemSilent(Core::GameContext& ctx);
    // A companion of a rarity drawn from the chance row of the house level; none, logged, when that rarity
    // has no companion. Never writes the house level.
    std::optional<std::string> GetRandomAvailableCompanion(Core::GameContext& ctx) const;
    bool IsRollMaxLevel() const;
    void TryRollLevelUp();

    bool CanUnlock(Core::GameContext& ctx, bool withBuy) override;
    // Renovates for "Money" 500 and levels up to 1 at once.
    void TryUnlock(Core::GameContext& ctx, bool withBuy) override;
    std::unique_ptr<GameResources::CostList> GetUnlockCost() override;

    // Throws std::runtime_error naming the rarity when a row the house can reach gives a chance to a
    // rarity without companions.
    void ValidateCompanions(Core::GameContext& ctx) const;

private:
    void GrantLevelRewards(int32_t level);
    // The keys of `num` draws; none when one of them fails.
    std::optional<std::vector<std::string>> Draw(Core::GameContext& ctx, int32_t num) const;
    void Grant(Core::GameContext& ctx, const std::vector<std::string>& keys, bool silent);
    void CountRolls(int32_t num);

    Core::Subscription<int32_t> rollLevelSub_;
    Core::Subscription<int32_t> levelSub_;
};

}  // namespace Orvane::Features::House
