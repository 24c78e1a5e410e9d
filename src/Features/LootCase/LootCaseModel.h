#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Core/Context/Var.h"
#include "Core/Repositories/BaseBalance.h"
#include "Core/Repositories/BaseModel.h"
#include "Features/Ads/IAdsModel.h"
#include "Features/LootCase/LootCaseDataModel.h"
#include "Game/IReward.h"
#include "Game/LootCaseGrant.h"

namespace Orvane::Core {
class GameContext;
}
namespace Orvane::Features::GameResources {
class ResourcesRepository;
}

namespace Orvane::Features::LootCase {

namespace LootCaseKeys {
inline constexpr std::string_view AD_LOOT_CASE = "ad_loot_case";
inline constexpr std::string_view SILVER_LOOT_CASE = "silver_loot_case";
inline constexpr std::string_view GOLDEN_LOOT_CASE = "golden_loot_case";
}  // namespace LootCaseKeys

// What the "Loot cases" analytics event says happened to a case.
namespace LootCaseAnalyticsActions {
inline constexpr std::string_view DROP = "drop";
inline constexpr std::string_view PICK_UP = "pick_up";
inline constexpr std::string_view USE = "use";
inline constexpr std::string_view CANCEL = "cancel";
inline constexpr std::string_view BUY = Game::LootCaseBoughtAction;
}  // namespace LootCaseAnalyticsActions

struct LootCaseConfig {
    std::string worldDropViewKey;
    std::string key;
    int32_t dropDelaySeconds = 120;
    float dropChance = 0.1f;
    float lifetimeDuration = 60.0f;
    float percentMultiplier = 0.5f;
    // Empty: opened by advertisement.
    std::string offerKey;
    float minPercentValue = 10.0f;
    float percentValueToDropCurrencies = 13.0f;
    float percentValueToStopItemsCollecting = 20.0f;
    int32_t maxRollsCount = 8;
    int32_t maxTotalPercent = 100;

    const std::string& Key() const { return key; }
};

class LootCaseBalance final : public Core::BaseBalance {
public:
    // Commons per minute of a district; 1 for a district the table lacks.
    static double CommonsPerMinute(int32_t district);
    // 150 golden, 30 silver, else a fresh random draw in 5..7.
    static double GetCpmMultplier(std::string_view key);
    // 25 golden, 5 silver, else 1.
    static double GetCurrencyMultiplier(std::string_view key);
};

// A reward bundle that a kill may drop, rolled from a budget that grows with the player's district, and
// opened by watching an advertisement or by buying its offer. Loot cases are switched off: nothing
// makes a model in play.
class LootCaseModel final : public Core::BaseModel<LootCaseDataModel, LootCaseConfig, LootCaseBalance>,
                            public Ads::IAdsModel,
                            public Game::ILootCaseGrant {
public:
    static constexpr double MIN_MONEY = 25.0;
    static constexpr double MIN_TOKENS = 5.0;

    Core::Var<double> SecondsToNextDrop;
    bool HasLootCasePreview = true;
    std::unique_ptr<GameReward::RewardList> CachedRewards;
    bool IsDropped = false;
    // Counts the grants (advertisement paid out or offer bought), so that whoever showed the case knows
    // whether it was used.
    int32_t timesGranted = 0;
    // The item key of each item a roll gives: the gun smith's wares.
    std::function<std::string()> randomItemKey;

    LootCaseModel();
    ~LootCaseModel() override;

    std::string_view Key() const override { return staticData->key; }
    bool CooldownExpired() const { return SecondsToNextDrop.Value() <= 0.0; }
    bool CanDrop() const;
    void UpdateDropTime() { SecondsToNextDrop.Value(staticData->dropDelaySeconds); }
    void Drop(Core::GameContext& ctx);
    void FinishDrop(Core::GameContext& ctx);
    // Applies and shows the cached rewards, once: a case without them grants nothing.
    void GiveRewards(Core::GameContext& ctx) override;
    bool HasCachedRewards() const { return CachedRewards != nullptr && CachedRewards->length > 0; }

    double GetTotalCost(Core::GameContext& ctx) const;
    static double ConvertCostAndRollToPower(double roll, double totalCost) { return roll / 100.0 * totalCost; }
    static double ItemPowerToTokens(double power) { return power / 13.0; }
    static double TierToPower(int32_t tier);
    static int32_t SearchNearestTier(double power);
    double GetTokensRewardAmount(double share, const GameResources::ResourcesRepository& resources) const;
    double GetMoneyRewardAmount(double share, const GameResources::ResourcesRepository& resources) const;
    // Items first in roll order, then "ItemToken" and "Money"; rented from Core::ListPool<Reward>.
    std::unique_ptr<GameReward::RewardList> GenerateRewards(Core::GameContext& ctx, double totalCost) const;
};

}  // namespace Orvane::Features::LootCase
