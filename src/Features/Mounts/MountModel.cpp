/*
 * Turns the saved upgrade levels into the bike's tier and stat modifiers, and sells the upgrades
 * and the garage's renovation. The sum of the levels gives the tier, and the tier in turn switches
 * the fixed bonuses and affects what each upgrade is worth. Asking for the tier is therefore not a
 * plain read: it can refresh modifiers, save the tier, send analytics and open an offer. Until
 * InitTierStats has run, the tier is a provisional 1. Both purchases check first, then pay, then
 * write the saved state.
 */
#include "Features/Mounts/MountModel.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "Core/Commands/Command.h"
#include "Core/Context/GameContext.h"
#include "Core/Stats/StatExtensions.h"
#include "Features/AB/ABModel.h"
#include "Features/Analytics/AnalyticsCommand.h"
#include "Features/Analytics/AnalyticsConsts.h"
#include "Features/GameResources/RentCost.h"
#include "Features/GameResources/ResourceRepositoryExtension.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/Mounts/MountRepository.h"
#include "Features/Training/TrainingRepository.h"
#include "Game/UI/UIModule.h"

namespace Orvane::Features::Mounts {

namespace {

using Core::StatModType;
using Core::StatType;
using GameResources::RentedCost;

constexpr const char* Title = "BIKE_UPGRADES_TITLE";
constexpr const char* TierUpOffer = "BikeTierUpOffer";

// The tier-up purchase belongs to the big goal; where its window is not built, nothing opens.
void OpenTierUpOffer(Core::GameContext& ctx) {
    auto* module = ctx.Find<Game::UI::UIModule>();
    if (module != nullptr && module->Get(TierUpOffer) != nullptr)
        module->Open(TierUpOffer, ctx);
}

}  // namespace

// ---- MountUpgradeModel ----

void MountUpgradeModel::Init(MountUpgradeData* record, MountUpgradeConfig* config,
                             MountBalance* mountBalance) {
    BaseModel::Init(record, config, mountBalance);
    // The callback captures this, so the upgrade must stay at one address. MountModel keeps its
    // upgrades behind unique_ptr, so a growing vector moves only the pointers.
    statModifier = std::make_unique<Core::StatModifier>(
        Title, config->type, [this](int32_t level) { return balance->GetValue(*this, level); },
        config->modType, 0, config->suffix, std::string{});
    statModifier->ViewAsPercent = config->isPercentValue;
    Refresh();
}

// With caps {5, 10, 15}, tier 2 reads index 1 and gives 10; tier 0 is clamped to 5 and tier 7 to
// 15. Without caps the result is 0, which makes IsMaxLevel true from level 0 on.
int32_t MountUpgradeModel::MaxLevel(int32_t currentTier) const {
    const auto& caps = staticData->maxLevels;
    if (caps.empty())
        return 0;
    const auto index =
        static_cast<size_t>(std::clamp<int32_t>(currentTier - 1, 0, static_cast<int32_t>(caps.size()) - 1));
    return caps[index];
}

std::unique_ptr<GameResources::CostList> MountUpgradeModel::GetUpgradeCost(int32_t tier,
                                                                           Core::GameContext& ctx,
                                                                           int32_t lvl) const {
    return balance->GetCost(*this, tier, ctx, lvl);
}

bool MountUpgradeModel::IsEnoughCurrency(int32_t tier, Core::GameContext& ctx, bool withBuy) const {
    RentedCost price{GetUpgradeCost(tier, ctx, -1)};
    return GameResources::ResourcesRepository::Of(ctx).IsEnough(*price.cost, ctx, withBuy, true);
}

bool MountUpgradeModel::CanUpgrade(Core::GameContext& ctx, int32_t currentTier, bool withBuy) const {
    // The currency check stays last: with withBuy set it may open a store window, which a locked
    // or capped upgrade must not cause.
    return IsUnlocked(currentTier) && !IsMaxLevel(currentTier) && IsEnoughCurrency(currentTier, ctx, withBuy);
}

bool MountUpgradeModel::TryUpgrade(Core::GameContext& ctx, int32_t tier) {
    if (IsMaxLevel(tier) || !CanUpgrade(ctx, tier, true))
        return false;
    {
        // Priced before the level rises, since -1 stands for the saved level: going from 4 to 5
        // costs the price of level 4. The block ends the price's lifetime before the level's
        // listeners run.
        RentedCost price{GetUpgradeCost(tier, ctx, -1)};
        GameResources::Remove(GameResources::ResourcesRepository::Of(ctx), *price.cost);
    }
    data->level->Value(Level() + 1);
    Refresh();
    Core::ExecuteImmediate(ctx, Analytics::AnalyticsCommand::CreateWithPlaytime(
                                    Analytics::AnalyticsConsts::MOUNT_GARAGE, "levelUp", staticData->key,
                                    std::to_string(Level()), ctx));
    return true;
}

// ---- MountModel ----

MountModel::MountModel() = default;

// Members are destroyed in reverse order of declaration, so without the explicit clear
// tierStatModifiers would be gone while stats still existed.
MountModel::~MountModel() {
    // The stats go before the modifiers they hold.
    stats.clear();
}

MountModel* MountModel::Of(Core::GameContext& ctx) {
    auto* repository = ctx.Find<MountRepository>();
    return repository != nullptr ? repository->model.get() : nullptr;
}

void MountModel::Init(MountData* record, MountConfig* config, MountBalance* mountBalance) {
    BaseModel::Init(record, config, mountBalance);
    // Set before the upgrades are built, because each upgrade's Init ends in Refresh, which asks
    // the balance for a value under this model's tier.
    balance->model = this;
    refresh.Value(false);
    upgrades.clear();
    auto& saved = *record->mountUpgradesData;
    // Saved levels are matched by index, not by key, so inserting or reordering upgrades in the
    // config would hand existing levels to the wrong upgrades. New ones belong at the end.
    for (size_t i = 0; i < config->upgrades.size(); ++i) {
        // A shorter saved list grows by new records of level 0.
        MountUpgradeData& level = saved.GetOrCreate(static_cast<int32_t>(i));
        auto upgrade = std::make_unique<MountUpgradeModel>();
        upgrade->Init(&level, &config->upgrades[i], mountBalance);
        upgrades.push_back(std::move(upgrade));
    }
}

// Replaces the stat objects, so modifiers attached earlier through AddStatModifier are lost and
// must be added again. A type listed twice keeps its last value.
void MountModel::InitStats() {
    stats.clear();
    for (const auto& [type, value] : staticData->baseStats) {
        auto stat = std::make_unique<Core::Stat>(Core::GetName(type), value);
        stat->type = static_cast<int32_t>(type);
        stats[static_cast<int32_t>(type)] = std::move(stat);
    }
}

// Finishes the model's construction, so Init must come first. The second modifier doubles as the
// sign that the model is ready: once it exists, the closing UpdateStats computes and saves the
// first real tier. Both callbacks receive 1 or 0, giving 0.1 or 0 and 7 or 0.
void MountModel::InitTierStats() {
    tierStatModifiers[0].statModifier = std::make_unique<Core::StatModifier>(
        Title, StatType::AdditionalDropMultiplier, [](int32_t on) { return 0.1 * on; }, StatModType::Flat);
    tierStatModifiers[0].target = UpgradeTarget::Character;
    tierStatModifiers[1].statModifier = std::make_unique<Core::StatModifier>(
        Title, StatType::BonusSequentialShotChance, [](int32_t on) { return 7.0 * on; },
        StatModType::PercentAdd);
    tierStatModifiers[1].target = UpgradeTarget::Character;
    UpdateStats();
}

int32_t MountModel::TierProgress() {
    int32_t sum = 0;
    for (const auto& upgrade : upgrades)
        sum += upgrade->Level();
    if (sum != previousTierProgress) {
        // Stored before UpdateStats, which comes back here through GetCurrentTier and
        // CalculateCurrentTier. The nested call then finds the sum unchanged and returns; with the
        // old value still in place the recursion would not end.
        previousTierProgress = sum;
        // The stats first, so that whoever hears of the change reads the new values.
        UpdateStats();
        refresh.Value(true);
    }
    return sum;
}

int32_t MountModel::CalculateCurrentTier() {
    if (upgrades.empty() || tierStatModifiers[1].statModifier == nullptr)
        return 1;
    const int32_t progress = TierProgress();
    int32_t passed = 0;
    // Requirements must ascend, since the count stops at the first one not met. With {10, 25}, a
    // progress of 9 gives tier 1, 10 gives tier 2 and 25 gives tier 3.
    for (const int32_t requirement : staticData->tiersRequirement) {
        if (progress < requirement)
            break;
        ++passed;
    }
    return 1 + passed;
}

int32_t MountModel::GetCurrentTier() {
    const int32_t tier = CalculateCurrentTier();
    // While the model is still being built the tier is provisional: saving it would report a drop to
    // tier 1 and a rise back at every start-up.
    if (tierStatModifiers[1].statModifier == nullptr)
        return tier;
    // Read after the tier is computed, on purpose: a changed level sum has by then run a nested
    // GetCurrentTier, which saved and reported the new tier. Read earlier, the old value would
    // make this outer call report it a second time.
    const int32_t saved = data->tier->Value();
    if (tier != saved) {
        data->tier->Value(tier);
        if (gameContext != nullptr) {
            Core::ExecuteImmediate(*gameContext, Analytics::AnalyticsCommand::CreateWithPlaytime(
                                                     Analytics::AnalyticsConsts::MOUNT_GARAGE, "tierUp",
                                                     std::to_string(tier), *gameContext));
            // A saved 0 is a record without a computed tier, so its first step to 1 opens no
            // offer.
            if (saved > 0 && saved < tier && IsUnlocked())
                OpenTierUpOffer(*gameContext);
        }
    }
    return tier;
}

// Bonus i is on from tier i + 2: at tier 1 both are 0, at tier 2 the first is 1, at tier 3 both
// are. The upgrades are refreshed too, because their values depend on the tier as well as on the
// level.
void MountModel::UpdateStats() {
    const int32_t tier = GetCurrentTier();
    for (int32_t i = 0; i < 2; ++i)
        if (tierStatModifiers[i].statModifier != nullptr)
            tierStatModifiers[i].statModifier->UpdateValue(i + 1 < tier ? 1 : 0);
    for (const auto& upgrade : upgrades)
        upgrade->Refresh();
}

double MountModel::CalculateTotalMoneyForNextTier(Core::GameContext& ctx) {
    const int32_t tier = GetCurrentTier();
    double total = 0.0;
    // Each price belongs to the level being left, so an upgrade at level 3 with a cap of 5 adds
    // the prices of levels 3 and 4. One at its cap adds nothing.
    for (const auto& upgrade : upgrades)
        for (int32_t level = upgrade->Level(); level < upgrade->MaxLevel(tier); ++level)
            total += balance->GetPrice(*upgrade, tier, ctx, level);
    return total;
}

// The stat holds the modifier's address without owning it, so the modifier has to outlive the
// stat. A type the bike has no stat for is ignored.
void MountModel::AddStatModifier(Core::StatModifier& modifier, Core::StatType statType) {
    if (Core::Stat* stat = GetStat(statType))
        stat->AddModifier(&modifier);
}

Core::Stat* MountModel::GetStat(Core::StatType type) const {
    const auto found = stats.find(static_cast<int32_t>(type));
    return found != stats.end() ? found->second.get() : nullptr;
}

MountUpgradeModel* MountModel::Upgrade(std::string_view key) const {
    for (const auto& upgrade : upgrades)
        if (upgrade->staticData->key == key)
            return upgrade.get();
    return nullptr;
}

std::unique_ptr<GameResources::CostList> MountModel::GetUnlockCost() {
    return balance->GetRenovationCost();
}

bool MountModel::CanUnlock(Core::GameContext& ctx, bool withBuy) {
    RentedCost price{GetUnlockCost()};
    return GameResources::ResourcesRepository::Of(ctx).IsEnough(*price.cost, ctx, withBuy, true);
}

void MountModel::TryUnlock(Core::GameContext& ctx, bool withBuy) {
    // A renovated garage is not paid for again.
    if (IsBuildingUnlocked() || !CanUnlock(ctx, withBuy))
        return;
    {
        RentedCost price{GetUnlockCost()};
        GameResources::Remove(GameResources::ResourcesRepository::Of(ctx), *price.cost);
    }
    // Only the garage's flag changes here; the bike's own unlocked flag is separate.
    data->isBuildingUnlocked->Value(true);
    Core::ExecuteImmediate(ctx, Analytics::AnalyticsCommand::CreateWithSnapshot(
                                    Analytics::AnalyticsConsts::MOUNT_GARAGE, "Unlocked", ctx));
    OpenTierUpOffer(ctx);
}

float MountModel::TopSpeed(Core::GameContext& ctx) {
    if (const auto* ab = ctx.Find<AB::ABModel>();
        ab != nullptr && ab->GetVariant("WithBikeBlackMarket") == "D")
        return 20.0f;
    Core::Stat* speed = GetStat(StatType::Speed);
    return speed != nullptr ? static_cast<float>(speed->Value()) : 0.0f;
}

double MountModel::CollisionDamage(Core::GameContext& ctx) {
    if (const auto* ab = ctx.Find<AB::ABModel>();
        ab != nullptr && ab->GetVariant("WithBikeBlackMarket") == "D") {
        // In this variant a missing training, or one without a Damage line, gives 0 and does not
        // fall back on the bike's own stat.
        const auto* trainings = ctx.Find<Training::TrainingRepository>();
        const Training::TrainingModel* gym = trainings != nullptr ? trainings->First() : nullptr;
        if (gym == nullptr)
            return 0.0;
        for (const auto& line : gym->modifiers)
            if (line->StatType() == StatType::Damage)
                return line->modifier->value;
        return 0.0;
    }
    Core::Stat* damage = GetStat(StatType::Damage);
    return damage != nullptr ? damage->Value() : 0.0;
}

}  // namespace Orvane::Features::Mounts
