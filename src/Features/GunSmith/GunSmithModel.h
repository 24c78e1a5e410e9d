#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Core/Context/Var.h"
#include "Core/Repositories/BaseModel.h"
#include "Features/Buildings/IUnlockableBuildingModel.h"
#include "Features/GunSmith/GunSmithBalance.h"
#include "Features/GunSmith/GunSmithData.h"
#include "Game/IGunSmithLevel.h"
#include "Game/ItemEnums.h"

namespace Orvane::Features::GunSmith {

// The smith as the location places it.
struct GunSmithConfig {
    std::string key;
    // The highest smith level.
    int32_t maxLevel = 16;
    // The roll level at which roll experience stops counting.
    int32_t rollMaxLevel = 15;

    const std::string& Key() const { return key; }
};

// Something the smith may hand out on a roll.
struct GunSmithWare {
    std::string key;
    int32_t level = 0;
    bool isWeapon = false;
    // May be rolled now.
    bool unlockedByLevel = false;
};

// One weapon of the smith's road map, opened by a smith level.
struct GunStoreRoadMapElement {
    std::string icon;
    std::string weaponKey;
    std::string name;
    int32_t level = 0;
    // Set once the smith reaches `level`.
    bool added = false;
};

// The gun smith: rolls "ItemToken" into random weapons and apparel, raises its roll level by the roll
// experience and its own level (its tier) by business resources and a weapon each.
class GunSmithModel final : public Core::BaseModel<GunSmithData, GunSmithConfig, GunSmithBalance>,
                            public Buildings::IUnlockableBuildingModel,
                            public Game::IGunSmithLevel {
public:
    static constexpr const char* FirstRollItem = "New_Knuckles";

    // The roll experience of the next roll level.
    Core::Var<int32_t> requiredExp;
    // Whole seconds to the next midnight of the smith's day, when roll prices fall back.
    Core::Var<int64_t> remainingTime;
    std::vector<std::string> clothingPool;
    std::vector<GunStoreRoadMapElement> roadMapElements;
    std::set<Items::ItemType> unlockSlotsTypes;
    // Rolls show no rewards pop-up (the economy simulation).
    bool silent = false;

    GunSmithModel();
    ~GunSmithModel() override;
    GunSmithModel(const GunSmithModel&) = delete;
    GunSmithModel& operator=(const GunSmithModel&) = delete;

    // Sets the roll level of a new save to 1, and starts the day's count afresh on another day.
    void Init(GunSmithData* data, GunSmithConfig* staticData, GunSmithBalance* balance) override;
    // The road map, the apparel pool and the subscriptions to the two levels.
    void Populate();

    int32_t Level() const override { return data != nullptr ? data->level->Value() : 0; }
    int32_t RollLevel() const { return data->rollStartRarity->Value(); }
    bool IsUnlocked() const { return data != nullptr && data->isUnlocked->Value(); }
    bool IsAvailable() const { return data->available->Value(); }

    // The smith's day, as date ticks of its midnight: the UTC date plus the debug day offset. The count
    // of the day's rolls and the window's timer both follow it.
    static int64_t Today();
    // Starts the day's count afresh when the day it belongs to is over; the whole date is compared.
    void CheckDay();
    // Whole seconds from now to the end of the smith's day.
    static int64_t SecondsToMidnight();

    // Rented; the caller releases it. Each roll of the batch is priced with the day's count so far.
    std::unique_ptr<GameResources::CostList> GetRollCost(Core::GameContext& ctx, int32_t amount);
    bool CanRoll(Core::GameContext& ctx, int32_t amount, bool withBuy);
    // Pays and makes `amount` rolls when the whole batch is affordable; true when it rolled.
    bool TryRoll(Core::GameContext& ctx, int32_t amount);
    // The rolls themselves; returns the tokens spent.
    double RewardRandomItem(Core::GameContext& ctx, int32_t amount);

    Inventory::Rarity GetRandomRarity() const;
    std::string GetRandomItem(const std::vector<GunSmithWare>& wares) const;
    std::vector<GunSmithWare> GetAvailableWares(Core::GameContext& ctx);
    std::string GetRandomAvailableItemKey(Core::GameContext& ctx);

    bool IsRollMaxLevel() const;
    void TryRollLevelUp(Core::GameContext& ctx);

    std::unique_ptr<GameResources::CostList> GetLevelUpCost() const;
    bool CanLevelUp(Core::GameContext& ctx) const;
    bool IsMaxLevel() const;
    bool TryLevelUp(Core::GameContext& ctx);

    bool CanUnlock(Core::GameContext& ctx, bool withBuy) override;
    void TryUnlock(Core::GameContext& ctx, bool withBuy) override;
    std::unique_ptr<GameResources::CostList> GetUnlockCost() override;

private:
    Core::Subscription<int32_t> rollLevelSubscription_;
    Core::Subscription<int32_t> levelSubscription_;
};

}  // namespace Orvane::Features::GunSmith
