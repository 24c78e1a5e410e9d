/*
 * Runs the coffee shop's purchases: opening it, and raising its upgrades one level at a time. Both
 * follow one path: check the cost against the player's resources, change the saved value, remove
 * the resources and report to analytics. Prices come from the balance as pooled lists, and each
 * list taken here is released here, except the one GetUpgradeCost hands to its caller. An
 * upgrade's modifier does not watch the saved level, so code that changes the level must update
 * the modifier as well.
 */
#include "Features/EliteTraining/EliteTrainingModel.h"

#include "Core/Commands/Command.h"
#include "Core/Pools/ListPool.h"
#include "Features/Analytics/AnalyticsCommand.h"
#include "Features/GameResources/CostExtensions.h"
#include "Features/GameResources/ResourceRepositoryExtension.h"
#include "Features/GameResources/ResourcesRepository.h"

namespace Orvane::Features::EliteTraining {

namespace {
constexpr std::string_view Feature = "Coffee";

// Takes the list by value, so the caller gives up its pointer and cannot go on using a list that
// is back in the pool.
void Release(std::unique_ptr<GameResources::CostList> cost) {
    Core::ListPool<GameResources::ResourceData>::Release(std::move(cost));
}
}  // namespace

void EliteTrainingUpgradeModel::Init(EliteTrainingUpgradeData* upgradeData,
                                     const EliteTrainingUpgradeConfig* config,
                                     EliteTrainingBalance* shopBalance) {
    BaseModel::Init(upgradeData, config, shopBalance);
    const Core::StatType stat = config->statType;
    modifier = std::make_unique<Core::StatModifier>(
        config->key, stat, [stat](int32_t level) { return EliteTrainingBalance::GetValue(level, stat); },
        config->statModType);
    // Applies the saved level at once, so earlier purchases count before anything is bought in
    // this session.
    modifier->UpdateValue(Level());
}

std::unique_ptr<GameResources::CostList> EliteTrainingUpgradeModel::GetUpgradeCost() const {
    // The current level is the exponent of the next price: at level 0 the first price is due, 12
    // for "wood_damage".
    return balance->GetCost(staticData->currency, staticData->statType, Level());
}

bool EliteTrainingUpgradeModel::CanUpgrade(Core::GameContext& ctx) const {
    if (IsMaxLevel())
        return false;
    auto* resources = ctx.Find<GameResources::ResourcesRepository>();
    std::unique_ptr<GameResources::CostList> cost = GetUpgradeCost();
    const bool enough = resources != nullptr && resources->IsEnough(*cost);
    // Released before returning, so the list goes back to the pool whether or not the player can
    // pay.
    Release(std::move(cost));
    return enough;
}

bool EliteTrainingUpgradeModel::TryUpgrade(Core::GameContext& ctx) {
    if (!CanUpgrade(ctx))
        return false;
    // The cost is fetched before the level goes up; afterwards GetUpgradeCost would give the price
    // of the following level.
    std::unique_ptr<GameResources::CostList> cost = GetUpgradeCost();
    data->level->Value(Level() + 1);
    modifier->UpdateValue(Level());
    GameResources::Remove(GameResources::ResourcesRepository::Of(ctx), *cost);
    Release(std::move(cost));
    // Sent last, so the level reported is the new one and the snapshot is taken after payment.
    Core::ExecuteImmediate(
        ctx, Analytics::AnalyticsCommand::CreateWithSnapshot(Feature, staticData->key, Level(), ctx));
    return true;
}

void EliteTrainingUpgradeModel::Refresh() {
    modifier->UpdateValue(Level());
}

void EliteTrainingModel::Init(EliteTrainingData* shopData, EliteTrainingConfig* config,
                              EliteTrainingBalance* shopBalance) {
    BaseModel::Init(shopData, config, shopBalance);
    upgradeModels.clear();
    shopData->available->SetWithoutNotify(true);
    for (const EliteTrainingUpgradeConfig& upgrade : config->upgradeConfigs) {
        auto model = std::make_unique<EliteTrainingUpgradeModel>();
        // GetOrCreate also covers an upgrade the save does not know yet. The model keeps the
        // address of the config row, so it must point into the config itself and not into a copy.
        model->Init(&shopData->upgradesData->GetOrCreate(upgrade.key), &upgrade, shopBalance);
        upgradeModels.push_back(std::move(model));
    }
}

bool EliteTrainingModel::CanUnlock(Core::GameContext& ctx, bool withBuy) {
    std::unique_ptr<GameResources::CostList> cost = GetUnlockCost();
    const bool enough = GameResources::ResourcesRepository::Of(ctx).IsEnough(*cost, ctx, withBuy, true);
    Release(std::move(cost));
    return enough;
}

void EliteTrainingModel::TryUnlock(Core::GameContext& ctx, bool withBuy) {
    // With `withBuy` this check may open a buy window. It then answers false, and nothing is paid
    // or unlocked in this call.
    if (!CanUnlock(ctx, withBuy))
        return;
    std::unique_ptr<GameResources::CostList> cost = GetUnlockCost();
    GameResources::Remove(GameResources::ResourcesRepository::Of(ctx), *cost);
    data->unlocked->Value(true);
    Release(std::move(cost));
    Core::ExecuteImmediate(ctx, Analytics::AnalyticsCommand::CreateWithSnapshot(Feature, "Unlocked", ctx));
}

EliteTrainingUpgradeModel* EliteTrainingModel::Find(std::string_view key) const {
    for (const auto& upgrade : upgradeModels)
        if (upgrade->staticData->key == key)
            return upgrade.get();
    return nullptr;
}

}  // namespace Orvane::Features::EliteTraining
