/*
 * Holds the rules of the advanced training: how a line gains levels, how the tier rises once the
 * open lines are full, and how both feed stat modifiers. Levels and the tier live in data records;
 * an upgrade writes the record, then refreshes the modifiers that depend on it. Prices follow the
 * current level or tier, so they are rented before that value moves and paid after. The lines must
 * already be in `upgrades` when the training's Init runs, because it sums them at once.
 */
#include "Features/ExpensiveTraining/ExpensiveTrainingModel.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "Core/Commands/Command.h"
#include "Core/Pools/ListPool.h"
#include "Features/GameResources/RentCost.h"
#include "Features/GameResources/ResourceRepositoryExtension.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/Items/ItemModel.h"
#include "Game/EnemyCurrencyBarUpdateCommand.h"

namespace Orvane::Features::ExpensiveTraining {

namespace {

using Core::StatModType;
using Core::StatType;
using GameResources::RentedCost;

// Empty text, a doubled comma or a trailing comma gives an empty part, which throws. A returned
// list thus has at least one entry, and GetMaxLevel relies on that.
std::vector<int32_t> ParseMaxLevels(const std::string& text, const std::string& key) {
    std::vector<int32_t> levels;
    size_t start = 0;
    while (start <= text.size()) {
        // The last part has no comma after it: min turns npos into the text's end, and start then
        // becomes size + 1, which ends the loop.
        const size_t end = std::min(text.find(',', start), text.size());
        std::string part = text.substr(start, end - start);
        part.erase(0, part.find_first_not_of(" \t"));
        part.erase(part.find_last_not_of(" \t") + 1);
        size_t used = 0;
        int32_t level = 0;
        try {
            level = std::stoi(part, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        // stoi stops at the first character it can't use: "50x" gives 50 with used 2, and the
        // part's size 3 exposes the rest. Numbers too large for int arrive here with used 0.
        if (part.empty() || used != part.size())
            throw std::invalid_argument("The maximum levels of " + key + " are not whole numbers: '" + text +
                                        "'");
        levels.push_back(level);
        start = end + 1;
    }
    return levels;
}

}  // namespace

void TieredUpgradeModel::Init(TieredUpgradeDataModel* record, TieredUpgradeStaticData* line,
                              TieredUpgradeBalance* lineBalance) {
    BaseModel::Init(record, line, lineBalance);
    tieredMaxLevels = ParseMaxLevels(line->tieredMaxLevels, line->key);
    const StatType stat = line->statType;
    const StatModType modType = line->statModType;
    // The callback keeps the balance pointer, so the balance must outlive this model.
    modifier = std::make_unique<Core::StatModifier>(
        "ADVANCED_GYM", stat,
        [lineBalance, stat, modType](int32_t level) {
            return lineBalance->GetValueUpgrade(TierUpgradeArgs{level, stat, modType});
        },
        modType);
    Refresh();
}

int32_t TieredUpgradeModel::GetMaxLevel(int32_t tier) const {
    const int32_t last = static_cast<int32_t>(tieredMaxLevels.size()) - 1;
    // With requiredTier 3 and "50,150,300", tier 4 gives index 1 and so 150; tier 1 gives -2,
    // clamped to 0 and so 50; tier 9 is clamped to 2 and so 300.
    const int32_t index = std::clamp(tier - staticData->requiredTier, 0, last);
    return tieredMaxLevels[static_cast<size_t>(index)];
}

std::unique_ptr<GameResources::CostList> TieredUpgradeModel::GetUpgradeCost(Core::GameContext& ctx,
                                                                            int32_t tier) const {
    return balance->GetUpgradeCosts(ctx, Args(), tier);
}

bool TieredUpgradeModel::CanUpgrade(Core::GameContext& ctx, int32_t tier) const {
    if (tier < staticData->requiredTier)
        return false;
    RentedCost price{GetUpgradeCost(ctx, tier)};
    if (!GameResources::ResourcesRepository::Of(ctx).IsEnough(*price.cost))
        return false;
    return Lvl() < GetMaxLevel(tier);
}

bool TieredUpgradeModel::TryUpgrade(Core::GameContext& ctx, int32_t tier) {
    if (!CanUpgrade(ctx, tier))
        return false;
    // Taken before the level rises, because GetUpgradeCost reads the current level through Args();
    // afterwards it would be the next level's price.
    RentedCost price{GetUpgradeCost(ctx, tier)};
    data->lvl->Value(Lvl() + 1);
    Refresh();
    GameResources::Remove(GameResources::ResourcesRepository::Of(ctx), *price.cost);
    return true;
}

void ExpensiveTrainingModel::Init(ExpensiveTrainingDataModel* record, ExpensiveTrainingConfig* config,
                                  ExpensiveTrainingBalance* trainingBalance) {
    BaseModel::Init(record, config, trainingBalance);
    SelectedTab.Value(true);
    // Emptied first, so that a repeated Init doesn't leave the bonuses in the list twice.
    tierUpgradesModifiers.clear();
    tierUpgradesModifiers.push_back(
        GetStatModifier(2, StatType::AdditionalDropMultiplier, StatModType::Flat));
    tierUpgradesModifiers.push_back(
        GetStatModifier(3, StatType::AdditionalAttackSpeed, StatModType::PercentAdd));
    tierUpgradesModifiers.push_back(GetStatModifier(4, StatType::EvasionChance, StatModType::PercentAdd));
    tierUpgradesModifiers.push_back(
        GetStatModifier(5, StatType::BonusSequentialShotChance, StatModType::PercentAdd));
    RefreshTierUpgrades();
    MakeAvailable();
}

std::unique_ptr<Core::StatModifier> ExpensiveTrainingModel::GetStatModifier(int32_t unlockTier,
                                                                            StatType statType,
                                                                            StatModType statModType) {
    // The enabled check captures this and reads the tier anew when called: a bonus with unlockTier
    // 3 is off at tier 2 and on from tier 3. The model must therefore stay at its address while
    // its modifiers live.
    auto modifier = std::make_unique<Core::StatModifier>(
        "ADVANCED_GYM", statType,
        [statType](int32_t level) {
            return ExpensiveTrainingBalance::GetTierUpUpgradeValue(statType, level, 0);
        },
        statModType, 0, std::string{}, std::string{}, false, std::function<bool(Core::StatTag)>{},
        [this, unlockTier] { return Tier() >= unlockTier; });
    modifier->UnlockAtTier = unlockTier;
    modifier->ViewAsPercent = Items::ItemModel::ViewAsPercent(statType);
    return modifier;
}

// Sums over the open lines alone. With the repository's lines, tier 1 has a maximum of 50 + 50 =
// 100, and tier 2 has 150 + 150 + 50 + 50 = 400. Tier 0 opens none and gives {0, 0}.
std::pair<int32_t, int32_t> ExpensiveTrainingModel::GetTierUpgradesCount() const {
    int32_t levels = 0;
    int32_t maxima = 0;
    for (const auto& line : upgrades) {
        if (!line->IsUnlocked(Tier()))
            continue;
        levels += line->Lvl();
        maxima += line->GetMaxLevel(Tier());
    }
    return {levels, maxima};
}

bool ExpensiveTrainingModel::AllTierUpgradesUpgraded() const {
    const auto [levels, maxima] = GetTierUpgradesCount();
    // Comparing sums stands for comparing line by line as long as no line exceeds its own maximum,
    // which the line's CanUpgrade ensures for bought levels.
    return levels >= maxima;
}

std::unique_ptr<GameResources::CostList> ExpensiveTrainingModel::GetTierCost() const {
    return ExpensiveTrainingBalance::GetTierUpCost(Tier());
}

bool ExpensiveTrainingModel::CanUpgrade(Core::GameContext& ctx) const {
    if (AtMaxTier() || !AllTierUpgradesUpgraded())
        return false;
    RentedCost price{GetTierCost()};
    return GameResources::ResourcesRepository::Of(ctx).IsEnough(*price.cost);
}

bool ExpensiveTrainingModel::TryUpgrade(Core::GameContext& ctx) {
    if (!CanUpgrade(ctx))
        return false;
    // Rented at the old tier, since GetTierCost reads Tier().
    RentedCost price{GetTierCost()};
    data->tier->Value(Tier() + 1);
    GameResources::Remove(GameResources::ResourcesRepository::Of(ctx), *price.cost);
    // Runs after the tier has risen, so that the sums include newly opened lines and the bonuses'
    // enabled checks see the new tier.
    RefreshTierUpgrades();
    // A tier's bonus may raise the drop bonus the enemies' money rows show.
    Core::Execute(ctx, Game::EnemyCurrencyBarUpdateCommand{});
    return true;
}

// A line's own TryUpgrade doesn't call this, so the published counts follow a bought level only
// once a caller runs it.
void ExpensiveTrainingModel::RefreshTierUpgrades() {
    const auto [levels, maxima] = GetTierUpgradesCount();
    // The maximum first: the window redraws on the count.
    MaxTierUpgradesCount.Value(maxima);
    TierUpgradesCount.Value(levels);
    for (const auto& bonus : tierUpgradesModifiers)
        bonus->UpdateValue(0);
}

// Writes only when the flag is off, so repeated calls leave the record alone.
void ExpensiveTrainingModel::MakeAvailable() {
    if (!IsAvailable())
        data->available->Value(true);
}

// Tests availability and price but not whether the training is already unlocked; TryUnlock checks
// that itself.
bool ExpensiveTrainingModel::CanUnlock(Core::GameContext& ctx, bool withBuy) {
    if (!IsAvailable())
        return false;
    if (!withBuy)
        return true;
    RentedCost price{GetTierCost()};
    return GameResources::ResourcesRepository::Of(ctx).IsEnough(*price.cost);
}

void ExpensiveTrainingModel::TryUnlock(Core::GameContext& ctx, bool withBuy) {
    if (!IsAvailable() || IsUnlocked() || !CanUnlock(ctx, withBuy))
        return;
    // The price of the tier being left, so it must be rented before the next line raises the tier.
    RentedCost price{GetTierCost()};
    data->tier->Value(Tier() + 1);
    RefreshTierUpgrades();
    data->available->Value(true);
    // Set after the tier and the counts, so that whoever reacts to this flag finds them up to
    // date.
    data->unlocked->Value(true);
    if (withBuy)
        GameResources::Remove(GameResources::ResourcesRepository::Of(ctx), *price.cost);
}

TieredUpgradeModel* ExpensiveTrainingModel::Line(std::string_view key) const {
    for (const auto& line : upgrades)
        if (line->staticData->key == key)
            return line.get();
    return nullptr;
}

}  // namespace Orvane::Features::ExpensiveTraining
