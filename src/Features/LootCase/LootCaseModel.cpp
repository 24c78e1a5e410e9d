/*
 * Rolls, holds and pays out the rewards of a loot case. Drop turns the player's district and the
 * case key into a total cost, and GenerateRewards splits a percentage budget into rolls that
 * become items or currency shares. The result waits in CachedRewards until GiveRewards applies it
 * and raises timesGranted, which the window compares to learn whether the case was used. The
 * cooldown restarts both at Drop and at FinishDrop, and CanDrop stays false in between.
 */
#include "Features/LootCase/LootCaseModel.h"

#include <cmath>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "Core/Commands/Command.h"
#include "Core/Context/GameContext.h"
#include "Core/Pools/ListPool.h"
#include "Engine/Log.h"
#include "Engine/Random.h"
#include "Features/Analytics/AnalyticsCommand.h"
#include "Features/GameResources/ResourceData.h"
#include "Features/GameResources/ResourceModel.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/GameReward/ItemReward.h"
#include "Features/GameReward/RewardsExtensions.h"
#include "Features/Inventory/PlayerModel.h"
#include "Features/Inventory/PlayerRepository.h"

namespace Orvane::Features::LootCase {

namespace {

// Gives 0 when there is no player repository or model; CommonsPerMinute then falls back to 1 and
// the currency shares all go to money.
int32_t DistrictOf(Core::GameContext& ctx) {
    auto* players = ctx.Find<Inventory::PlayerRepository>();
    return players != nullptr && players->model != nullptr ? players->model->LastDistrict() : 0;
}

double Income(const GameResources::ResourcesRepository& resources, std::string_view key) {
    return resources.ModelOf(key).data->gps->Value();
}

}  // namespace

double LootCaseBalance::CommonsPerMinute(int32_t district) {
    constexpr double table[] = {1, 2, 4, 5, 10, 18, 39, 75, 149, 233};
    // Districts count from 1 and the table from 0: district 4 reads entry 3, which is 5, while 0
    // or 11 gives 1.
    return district >= 1 && district <= 10 ? table[district - 1] : 1.0;
}

double LootCaseBalance::GetCpmMultplier(std::string_view key) {
    if (key == LootCaseKeys::GOLDEN_LOOT_CASE)
        return 150.0;
    if (key == LootCaseKeys::SILVER_LOOT_CASE)
        return 30.0;
    return Engine::Random::Global().Range(5.0f, 7.0f);
}

double LootCaseBalance::GetCurrencyMultiplier(std::string_view key) {
    if (key == LootCaseKeys::GOLDEN_LOOT_CASE)
        return 25.0;
    if (key == LootCaseKeys::SILVER_LOOT_CASE)
        return 5.0;
    return 1.0;
}

LootCaseModel::LootCaseModel() = default;

LootCaseModel::~LootCaseModel() {
    if (CachedRewards != nullptr)
        Core::ListPool<GameReward::Reward>::Release(std::move(CachedRewards));
}

bool LootCaseModel::CanDrop() const {
    // The random draw comes last, so it is made only for a case that is neither dropped nor
    // cooling down. Each call draws anew, so asking repeatedly raises the odds.
    return !IsDropped && CooldownExpired() && Engine::Random::Global().Range(0.0f, 1.0f) <= staticData->dropChance;
}

void LootCaseModel::Drop(Core::GameContext& ctx) {
    // Rewards left from an earlier drop, which FinishDrop does not clear, go back to the pool
    // before new ones replace them.
    if (CachedRewards != nullptr)
        Core::ListPool<GameReward::Reward>::Release(std::move(CachedRewards));
    IsDropped = true;
    CachedRewards = GenerateRewards(ctx, GetTotalCost(ctx));
    UpdateDropTime();
}

void LootCaseModel::FinishDrop(Core::GameContext&) {
    IsDropped = false;
    UpdateDropTime();
}

void LootCaseModel::GiveRewards(Core::GameContext& ctx) {
    if (!HasCachedRewards())
        return;
    // Show takes ownership of the list it is given, so it gets a second rented one while the
    // cached list is returned to the pool separately.
    std::unique_ptr<GameReward::RewardList> rewards = Core::ListPool<GameReward::Reward>::Rent();
    for (int32_t i = 0; i < CachedRewards->length; ++i) {
        CachedRewards->data[i]->Apply(ctx);
        Core::Add(*rewards, CachedRewards->data[i]);
    }
    GameReward::Show(std::move(rewards), ctx);
    Core::ExecuteImmediate(ctx, Analytics::AnalyticsCommand::CreateLootCaseAction(Key(), LootCaseAnalyticsActions::USE, ctx));
    Core::ListPool<GameReward::Reward>::Release(std::move(CachedRewards));
    ++timesGranted;
}

double LootCaseModel::GetTotalCost(Core::GameContext& ctx) const {
    // A golden case in district 4 costs 5 * 150 = 750. For keys other than golden and silver the
    // multiplier is random, so two calls can differ; Drop asks once and passes the value on.
    return LootCaseBalance::CommonsPerMinute(DistrictOf(ctx)) * LootCaseBalance::GetCpmMultplier(Key());
}

double LootCaseModel::TierToPower(int32_t tier) {
    return std::pow(3.0, tier - 1);
}

// Compares the power with 3^0 to 3^9 and returns the exponent plus one, so tiers run from 1 to 10.
// A power of 150 lies 69 from 81 and 93 from 243, giving tier 5. The strict comparison lets the
// lower tier win a tie: 2 is as near to 1 as to 3 and gives tier 1.
int32_t LootCaseModel::SearchNearestTier(double power) {
    double best = std::numeric_limits<int32_t>::max();
    int32_t kept = 0;
    for (int32_t k = 0; k <= 9; ++k) {
        const double distance = std::abs(power - static_cast<double>(std::pow(3.0f, static_cast<float>(k))));
        if (distance < best) {
            best = distance;
            kept = k;
        }
    }
    return kept + 1;
}

double LootCaseModel::GetTokensRewardAmount(double share, const GameResources::ResourcesRepository& resources) const {
    // An income of 10, a share of 2 and a silver case make 10 * 2 * 5 = 100; a zero share still
    // yields the minimum of 5.
    return std::max(MIN_TOKENS, Income(resources, "ItemToken") * share * LootCaseBalance::GetCurrencyMultiplier(Key()));
}

double LootCaseModel::GetMoneyRewardAmount(double share, const GameResources::ResourcesRepository& resources) const {
    return std::max(MIN_MONEY, Income(resources, "Money") * share * LootCaseBalance::GetCurrencyMultiplier(Key()));
}

std::unique_ptr<GameReward::RewardList> LootCaseModel::GenerateRewards(Core::GameContext& ctx, double totalCost) const {
    const LootCaseConfig& config = *staticData;
    double p = config.maxTotalPercent;
    double moneyShare = 0.0;
    double tokenShare = 0.0;
    std::unique_ptr<GameReward::RewardList> result = Core::ListPool<GameReward::Reward>::Rent();
    const int32_t district = DistrictOf(ctx);
    Engine::Random& random = Engine::Random::Global();
    auto shareOut = [&](double s) {
        // Shares floored to zero add nothing and use up no random draw.
        if (!(s > 0.0))
            return;
        if (district <= 0 || random.Range(0.0f, 1.0f) >= 0.5f)
            moneyShare += s;
        else
            tokenShare += s;
    };
    for (int32_t roll = 0; roll < config.maxRollsCount; ++roll) {
        // With the default config, stopping at 20 or less keeps the next range valid: anything
        // above 20 times 0.5 exceeds the lower bound of 10.
        if (p <= config.minPercentValue || p <= config.percentValueToStopItemsCollecting)
            break;
        // With the defaults the first roll lies in 10 to 50. Rolls of 40, 30 and 12 leave 60, 30
        // and then 18, which ends the loop: two items, a share of 12/13 and a remainder of 18/13.
        const double value = random.Range(config.minPercentValue, static_cast<float>(config.percentMultiplier * p));
        p -= value;
        Engine::Log::Info(fmt::format("[Loot Case] Roll percent: {}. Total roll: {}. ", value, p));
        if (value > config.percentValueToDropCurrencies) {
            const int32_t tier = SearchNearestTier(ConvertCostAndRollToPower(value, totalCost));
            GameReward::ItemReward item;
            item.itemKey = randomItemKey ? randomItemKey() : std::string("New_Knuckles");
            item.rarity = static_cast<Game::Rarity>(tier);
            item.level = 1;
            item.amount = 1.0;
            // The tier doubles as the district, which GetOrder later reads to sort the bar's
            // preview.
            item.district = tier;
            item.sourceKey = std::string(GameReward::ItemSources::PURCHASES);
            Engine::Log::Info(fmt::format("[Loot Case] Item added - {} {}", item.itemKey, tier));
            Core::Add(*result, GameReward::Reward(std::move(item)));
        } else {
            shareOut(std::floor(value) / 13.0);
        }
    }
    // The unspent budget is not lost: it goes as one share to either money or tokens.
    if (p > 0.0)
        shareOut(std::floor(p) / 13.0);
    const auto& resources = GameResources::ResourcesRepository::Of(ctx);
    // The minimums of 5 and 25 put both currencies in the list even when their share is 0.
    if (const double tokens = GetTokensRewardAmount(tokenShare, resources); tokens > 0.0)
        Core::Add(*result, GameReward::Reward(GameResources::ResourceData("ItemToken", tokens)));
    if (const double money = GetMoneyRewardAmount(moneyShare, resources); money > 0.0)
        Core::Add(*result, GameReward::Reward(GameResources::ResourceData("Money", money)));
    return result;
}

}  // namespace Orvane::Features::LootCase
