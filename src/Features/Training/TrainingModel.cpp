/*
 * Carries out the gym's two purchases: raising a line by a level and buying the membership. Both
 * check the price against the resources repository, then change the saved data and remove the
 * price, and send analytics last. A line's stat modifier gets its level through Refresh, so a
 * Refresh has to follow a write to the saved level.
 */
#include "Features/Training/TrainingModel.h"

#include <utility>

#include "Core/Commands/Command.h"
#include "Core/Context/GameContext.h"
#include "Core/Pools/ListPool.h"
#include "Features/Analytics/AnalyticsCommand.h"
#include "Features/Analytics/AnalyticsConsts.h"
#include "Features/GameResources/RentCost.h"
#include "Features/GameResources/ResourceRepositoryExtension.h"
#include "Features/GameResources/ResourcesRepository.h"

namespace Orvane::Features::Training {

namespace {

using GameResources::RentedCost;

}  // namespace

// The modifier's callback holds the balance pointer and a copy of the stat, so the balance must
// outlive the modifier. Refresh comes last because it reads the saved level and needs the modifier
// to exist.
void UpgradeModel::Init(UpgradeDataModel* record, UpgradeStaticData* line, TrainingBalance* trainingBalance) {
    BaseModel::Init(record, line, trainingBalance);
    const Core::StatType stat = line->statType;
    modifier = std::make_unique<Core::StatModifier>(
        "GYM", stat,
        [trainingBalance, stat](int32_t level) { return trainingBalance->GetValue(stat, level); },
        Core::StatModType::Flat);
    Refresh();
}

std::unique_ptr<GameResources::CostList> UpgradeModel::GetUpgradeCost(Core::GameContext& ctx) const {
    return balance->GetCost(ctx, staticData->statType, Level());
}

bool UpgradeModel::IsEnoughCurrency(Core::GameContext& ctx, bool withBuy) const {
    RentedCost price{GetUpgradeCost(ctx)};
    return GameResources::ResourcesRepository::Of(ctx).IsEnough(*price.cost, ctx, withBuy, true);
}

bool UpgradeModel::CanUpgrade(Core::GameContext& ctx, bool withBuy) const {
    // The level test comes first, so a finished line never reaches the resource check, which could
    // open a store window when `withBuy` is set.
    return !IsMaxLevel() && IsEnoughCurrency(ctx, withBuy);
}

bool UpgradeModel::TryUpgrade(Core::GameContext& ctx, bool withBuy) {
    if (IsMaxLevel() || !IsEnoughCurrency(ctx, withBuy))
        return false;
    // Rented before the level rises, because the price depends on the level held. Going from level
    // 3 to 4 pays the price of level 3; taken after the write, it would be that of level 4.
    RentedCost price{GetUpgradeCost(ctx)};
    data->level->Value(Level() + 1);
    Refresh();
    GameResources::Remove(GameResources::ResourcesRepository::Of(ctx), *price.cost);
    // Built after the write and the payment, so Level() is already the new level.
    Core::ExecuteImmediate(ctx, Analytics::AnalyticsCommand::CreateWithSnapshot(
                                    Analytics::AnalyticsConsts::TRAINING, staticData->name, Level(), ctx));
    return true;
}

bool TrainingModel::CanUnlock(Core::GameContext& ctx, bool withBuy) {
    RentedCost price{GetUnlockCost()};
    return GameResources::ResourcesRepository::Of(ctx).IsEnough(*price.cost, ctx, withBuy, true);
}

void TrainingModel::TryUnlock(Core::GameContext& ctx, bool withBuy) {
    if (!CanUnlock(ctx, withBuy))
        return;
    RentedCost price{TrainingBalance::GetMembershipCost()};
    GameResources::Remove(GameResources::ResourcesRepository::Of(ctx), *price.cost);
    data->unlocked->Value(true);
    Core::ExecuteImmediate(ctx, Analytics::AnalyticsCommand::CreateWithSnapshot(
                                    Analytics::AnalyticsConsts::TRAINING, "Unlocked", ctx));
}

std::unique_ptr<GameResources::CostList> TrainingModel::GetUnlockCost() {
    return TrainingBalance::GetMembershipCost();
}

UpgradeModel* TrainingModel::Line(Core::StatType statType) const {
    for (const auto& line : modifiers)
        if (line->StatType() == statType)
            return line.get();
    return nullptr;
}

}  // namespace Orvane::Features::Training
