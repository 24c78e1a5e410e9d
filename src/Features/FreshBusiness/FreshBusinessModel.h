#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Context/Subscription.h"
#include "Core/Context/Var.h"
#include "Core/Repositories/BaseBalance.h"
#include "Core/Repositories/BaseModel.h"
#include "Core/Stats/Stat.h"
#include "Core/Stats/StatModifier.h"
#include "Features/FreshBusiness/BusinessDataModel.h"
#include "Features/FreshBusiness/FreshBusinessBalance.h"
#include "Features/FreshBusiness/FreshBusinessConfig.h"
#include "Features/GameResources/ResourceData.h"

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::FreshBusiness {

// A timed order a business could queue. No business has any: the queue is kept as built, dormant.
struct FreshBusinessQueueConfig {
    std::string key;
    std::string resourceKey;
    int32_t amount = 0;
    std::vector<GameResources::ResourceData> cost;
    int32_t lockLevel = 0;
    int64_t productionTime = 0;
    std::string iconKey;

    const std::string& Key() const { return key; }
};

class FreshBusinessQueueBalance final : public Core::BaseBalance {
public:
    // 10 "Hard", whatever is asked; rented from Core::ListPool, the caller releases it.
    static std::unique_ptr<GameResources::CostList> GetSkipCost(int64_t lastResource);
};

// One queued order.
class FreshBusinessQueueModel final
    : public Core::BaseModel<FreshBusinessQueueElemData, FreshBusinessQueueConfig, FreshBusinessQueueBalance> {
public:
    Core::Var<int64_t> remainingTime;
    Core::Var<bool> processing;
    Core::Subscription<bool> sub1;
    Core::Subscription<int64_t> sub2;
    // Owned by the model that queued the order.
    std::unique_ptr<FreshBusinessQueueBalance> ownBalance;

    void Init(FreshBusinessQueueElemData* data, FreshBusinessQueueConfig* staticData,
              FreshBusinessQueueBalance* balance) override;
};

// One upgrade line of a business: its level drives one stat modifier, on the business or the player.
class FreshBusinessUpgradeModel final
    : public Core::BaseModel<FreshBusinessUpgradeData, FreshBusinessUpgradeConfig, FreshBusinessBalance> {
public:
    FreshBusinessUpgradeModel() = default;
    FreshBusinessUpgradeModel(const FreshBusinessUpgradeModel&) = delete;
    FreshBusinessUpgradeModel& operator=(const FreshBusinessUpgradeModel&) = delete;

    std::unique_ptr<Core::StatModifier> statModifier;

    // Builds the modifier and sets it for the saved level.
    void Init(FreshBusinessUpgradeData* data, FreshBusinessUpgradeConfig* staticData,
              FreshBusinessBalance* balance) override;

    int32_t Level() const { return data->level->Value(); }
    bool IsMaxLevel() const { return Level() >= staticData->maxLevel; }
    // The price of the next level; rented from Core::ListPool, the caller releases it.
    std::unique_ptr<GameResources::CostList> GetUpgradeCost() const;
    bool CanUpgrade(Core::GameContext& ctx, bool withBuy, bool show);
    // Pays for one level, rises by it and reports it; true when the level rose.
    bool TryUpgrade(Core::GameContext& ctx, bool withBuy);
    // Re-evaluates the modifier for the current level.
    void Refresh();
};

// One production business over its save record: "Money" put into its stock turns, second by second, into
// its output, which the player collects. Created by FreshBusinessRepository::Create, then SetCtx.
class FreshBusinessModel final
    : public Core::BaseModel<BusinessDataModel, FreshBusinessConfig, FreshBusinessBalance> {
public:
    FreshBusinessModel() = default;
    FreshBusinessModel(const FreshBusinessModel&) = delete;
    FreshBusinessModel& operator=(const FreshBusinessModel&) = delete;
    ~FreshBusinessModel() override;

    // The queue configurations Init matches saved orders against; none in the game. Set before Init.
    std::span<FreshBusinessQueueConfig> queueConfigs;
    std::vector<std::unique_ptr<FreshBusinessQueueModel>> queueModels;
    // Capacity (input units), Efficiency (output multiplier), Speed (output units per second).
    std::unique_ptr<Core::Stat> capacity;
    std::unique_ptr<Core::Stat> efficiency;
    std::unique_ptr<Core::Stat> speed;
    // The first 3 lines, or 6 when "WithCoffeeShop" is "B"; line i over entry i of "upgrades_data".
    std::vector<std::unique_ptr<FreshBusinessUpgradeModel>> upgrades;
    // What the next restock moves; not saved.
    Core::Var<double> weightedValue;
    Core::GameContext* ctx = nullptr;
    // Money per unit of output.
    Core::Var<double> resFromCoef;

    void Init(BusinessDataModel* data, FreshBusinessConfig* staticData, FreshBusinessBalance* balance) override;
    // Builds the upgrade lines and puts their modifiers on their stats; follows the stock, the weight, the
    // wallet and the capacity for the weighted amount. Once, right after creation.
    void SetCtx(Core::GameContext& context);

    const std::string& Key() const { return staticData->key; }
    bool IsUnlocked() const { return data->isUnlocked->Value(); }
    // The business stat of Capacity, Efficiency or Speed; throws std::out_of_range for any other type.
    Core::Stat& GetStat(Core::StatType type);

    // Advances production by `dt` seconds, limited by the stock.
    void Step(float dt);
    bool CanCollect() const { return data->processed->Value() > 0.0; }
    // Credits what was processed (times the debug "ResMult") and empties it; with `withShow` shows the
    // reward pop-up. Credits and shows even nothing.
    GameResources::ResourceData NewCollect(Core::GameContext& context, bool withShow);
    // Moves the weighted amount of the input from the wallet into the stock, when the wallet holds it.
    void Restock(Core::GameContext& context);
    void SetWeight(float value, Core::GameContext& context);
    // Recomputes and returns the weighted amount: min(input owned, Capacity - stock) x weight.
    double GetWeightedValue();

    bool CanUnlock(Core::GameContext& context);
    // Pays the unlock price (offering to buy what is short with `withBuy`) and unlocks; true when it did.
    bool TryUnlock(Core::GameContext& context, bool withBuy);
    std::unique_ptr<GameResources::CostList> GetUnlockCost() const;

    // Dormant: nothing in the game calls these.
    std::unique_ptr<GameResources::CostList> GetLevelUpCost() const;
    bool CanLevelUp(Core::GameContext& context);
    void TryLevelUp(Core::GameContext& context);
    std::unique_ptr<GameResources::CostList> GetQueueSlotCost() const;
    bool CanOpenQueueSlot(Core::GameContext& context);
    void TryOpenQueueSlot(Core::GameContext& context);
    void AddToQueue(std::string_view key);
    void RemoveFromQueue(FreshBusinessQueueModel& queueModel, bool shouldRewrite);
    bool CanSkip(Core::GameContext& context, const FreshBusinessQueueModel& queueModel);
    void TrySkip(Core::GameContext& context, FreshBusinessQueueModel& queueModel);
    void AddUncollectedResources(const FreshBusinessQueueModel& queueModel);
    void Collect(Core::GameContext& context);
    void AddProgress(int32_t progress);

private:
    FreshBusinessQueueConfig* QueueConfigOf(std::string_view key);
    std::unique_ptr<FreshBusinessQueueModel> MakeQueueModel(FreshBusinessQueueElemData& elem,
                                                           FreshBusinessQueueConfig& config);
    // Where each upgrade line's modifier went, to take it off again while that stat still exists.
    struct Target {
        Core::Stat* stat = nullptr;
        Core::Subscription<double> watch;
    };
    std::vector<Target> modifierTargets_;
    Core::Subscription<double> stockSub_;
    Core::Subscription<double> weightSub_;
    Core::Subscription<double> capacitySub_;
    Core::Subscription<> walletSub_;
    // The Capacity lines' modifiers: a level bought changes the room for a restock.
    std::vector<Core::Subscription<>> capacityLineSubs_;
};

}  // namespace Orvane::Features::FreshBusiness
