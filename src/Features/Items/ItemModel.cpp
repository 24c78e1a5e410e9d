/*
 * Joins a saved item record, the static data of its kind and the shared balance into a list of
 * stat modifiers, and handles levelling, pricing and sorting of the item. Init stores the three
 * pointers, builds the modifiers once and evaluates them; later changes of level or wearer only
 * need UpdateStats, because each formula collects its arguments afresh. Without a record or
 * balance, the level and price methods fall back to `cost` and `upgradeCosts`. An upgrade checks
 * the price, raises the level, refreshes the stats, pays and then reports.
 */
#include "Features/Items/ItemModel.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>

#include "Core/Commands/Command.h"
#include "Core/Pools/ListPool.h"
#include "Core/Stats/StatExtensions.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Log.h"
#include "Engine/Text/Printable.h"
#include "Features/Analytics/AnalyticsCommand.h"
#include "Features/GameProperties/GamePropertiesRepository.h"
#include "Features/GameResources/CostExtensions.h"
#include "Features/GameResources/ResourceRepositoryExtension.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/Items/ItemBalance.h"
#include "Features/User/UserRepository.h"
#include "Game/ItemDataModel.h"

namespace Orvane::Features::Items {

using Core::StatModType;
using Core::StatType;

namespace {

// The weapon numbers that become modifiers when the designer data sets them.
constexpr StatType WeaponBaseStats[] = {
    StatType::AttackRange,
    StatType::Splash,
    StatType::BulletSpeed,
    StatType::Spread,
    StatType::ProjectilesPerShot,
    StatType::HeadshotChance,
    StatType::HeadshotMultiplier,
    StatType::AdditionalBarrelsCount,
    StatType::AdditionalDropMultiplier,
    StatType::MissileDamageRadius,
};

// Designer numbers smaller than this in magnitude count as not set: 0.0005 yields no modifier,
// 0.001 does.
constexpr double BaseModifierThreshold = 0.001;

}  // namespace

// The mirror handlers capture this model, so they must be gone before it is; the record can live
// on and change its flags later.
ItemModel::~ItemModel() {
    equippedMirror_.Dispose();
    newItemMirror_.Dispose();
    subFromInventory1.Dispose();
    subFromInventory2.Dispose();
    subFromInventory3.Dispose();
}

void ItemModel::Init(Inventory::ItemDataModel& itemData, const ItemStaticData& itemStaticData,
                     const ItemBalance& itemBalance) {
    // These come first because everything below, from CreateStats to the formulas, reads through
    // them.
    data = &itemData;
    staticData = &itemStaticData;
    balance = &itemBalance;
    uid = itemData.uid->Value().value_or("");
    // A second Init on the same model must not leave handlers on the earlier record, which would
    // keep overwriting the flags.
    equippedMirror_.Dispose();
    newItemMirror_.Dispose();
    equippedMirror_ = itemData.equipped->Subscribe([this](const bool&, const bool& now) { equipped = now; });
    newItemMirror_ = itemData.newItem->Subscribe([this](const bool&, const bool& now) { newItem = now; });
    statModifiers.clear();
    statModifiers.reserve(3);
    // Filled before CreateStats, which copies Info into modifiers; a later change here would not
    // reach those copies. A key of "Cap" gives "ITEM_Cap_NAME".
    Info.sourceKey = "ITEM_" + itemStaticData.key + "_NAME";
    Info.tagInfo = std::string(GetWeaponShortName(itemStaticData.modifiersTargetWeaponType));
    CreateStats();
    UpdateStats();
}

std::unique_ptr<ItemModel> ItemModel::TryCreate(Inventory::ItemDataModel& itemData,
                                                const Core::KeyBin<ItemStaticData*>& items,
                                                const ItemBalance& itemBalance) {
    const std::string key = itemData.key->Value().value_or("");
    ItemStaticData* found = nullptr;
    // A hash hit alone is not enough: the key of the found entry must equal the saved one, or a
    // colliding key would turn the item into another kind.
    if (!Core::TryGet(items, Core::StringHash(key), found) || found == nullptr || found->key != key) {
        Engine::Log::Error("The item " + Engine::Printable(itemData.uid->Value().value_or("")) +
                           " has the key \"" + Engine::Printable(key) +
                           "\", which no item data has; it is left out of the game and kept in the save");
        return nullptr;
    }
    auto model = std::make_unique<ItemModel>();
    model->Init(itemData, *found, itemBalance);
    return model;
}

int32_t ItemModel::Level() const {
    return data != nullptr ? data->level->Value() : cost.level;
}

int32_t ItemModel::Tier() const {
    return data != nullptr ? data->tier->Value() : 0;
}

// Gathers what the balance formulas need. The level is a parameter rather than read from the
// record, so that GetFull can price levels already passed; the tier is always the current one.
// Needs staticData to be set.
ItemArgsData ItemModel::GetArgs(int32_t lvl) const {
    ItemArgsData args;
    args.key = staticData->key;
    args.variance = staticData->variance;
    args.tier = Tier();
    // The formulas get the tier as rarity, not the rarity saved in the record, which CompareTo
    // uses.
    args.rarity = args.tier;
    args.lvl = lvl;
    args.gunNum = staticData->num;
    args.abilityUnlockTier = staticData->abilityUnlockTier;
    args.itemType = staticData->type;
    args.weaponType = staticData->weaponType;
    args.modifierTargetWeaponType = staticData->modifiersTargetWeaponType;
    return args;
}

// Appends a modifier whose value comes from a balance method. The lambda captures the model and
// calls GetArgs on each evaluation, so a changed tier is picked up without rebuilding. The member
// pointer keeps virtual dispatch, so a derived balance's override is the one called. The returned
// reference stays valid as the vector grows, since the modifier lives on the heap.
Core::StatModifier& ItemModel::Add(std::string name, StatType stat, StatModType kind,
                                   double (ItemBalance::*formula)(const ItemArgsData&) const) {
    statModifiers.push_back(std::make_unique<Core::StatModifier>(
        std::move(name), stat, [this, formula](int32_t lvl) { return (balance->*formula)(GetArgs(lvl)); },
        kind));
    return *statModifiers.back();
}

// Weapons get damage, attack rate and their constant designer numbers; other types get health,
// regen and perks. The designer's own modifiers end the list in both cases.
void ItemModel::CreateStats() {
    const ItemStaticData& s = *staticData;
    if (s.type == ItemType::Weapon) {
        Add("Damage", StatType::Damage, StatModType::Flat, &ItemBalance::GetDamage);
        Add("Damage Mult", StatType::Damage, StatModType::PercentMult, &ItemBalance::GetDamageMult);
        Add("Attack Rate", StatType::AttackRate, StatModType::Base, &ItemBalance::GetAttackRate);
        for (StatType stat : WeaponBaseStats) {
            // GetBaseValue throws for a stat it has no case for, so a stat added to
            // WeaponBaseStats needs a case there, or Init fails for weapons.
            const double base = GetBaseValue(stat);
            if (std::abs(base) < BaseModifierThreshold)
                continue;
            // The number is captured by value and the level ignored, so this modifier stays
            // constant as the weapon levels up.
            statModifiers.push_back(std::make_unique<Core::StatModifier>(
                Core::GetName(stat), stat, [base](int32_t) { return base; }, StatModType::Base));
            statModifiers.back()->ViewAsPercent = ViewAsPercent(stat);
        }
    } else {
        Add("Health", StatType::Health, StatModType::Flat, &ItemBalance::GetHealth);
        Add("Regen", StatType::Regen, StatModType::Flat, &ItemBalance::GetRegen);
        // Only items aimed at a weapon type, or at any weapon through the wildcard flag, carry
        // these modifiers.
        if (s.modifiersTargetWeaponType != WeaponType::None || s.wildCardModifierTarget) {
            struct WeaponBased {
                const char* name;
                StatType stat;
                StatModType kind;
                const char* suffix;
                double (ItemBalance::*formula)(const ItemArgsData&) const;
            };
            // Four of these formulas return a constant 0.0 in ItemBalance (damage, both life
            // steals and the drop multiplier), yet their modifiers are created all the same.
            const WeaponBased weaponBased[] = {
                {"Damage", StatType::Damage, StatModType::PercentMult, "",
                 &ItemBalance::GetWeaponBasedDamagePercent},
                {"LifeSteal", StatType::LifeStealFlat, StatModType::Flat, "",
                 &ItemBalance::GetWeaponBasedLifeStealFlat},
                {"LifeSteal", StatType::LifeStealPercent, StatModType::PercentAdd, "",
                 &ItemBalance::GetWeaponBasedLifeStealPercent},
                {"AttackSpeed_Items", StatType::AdditionalAttackSpeed, StatModType::PercentAdd, "",
                 &ItemBalance::GetWeaponBasedAttackSpeedPercent},
                {"DoubleShot_Items", StatType::BonusSequentialShotChance, StatModType::PercentAdd, "",
                 &ItemBalance::GetWeaponBasedDoubleShotChance},
                {"DROPMULTIPLIER_ITEMS", StatType::AdditionalDropMultiplier, StatModType::Flat, "",
                 &ItemBalance::GetWeaponBasedDropMultiplier},
                {"Crit_Mult", StatType::CritMult, StatModType::Flat, "%",
                 &ItemBalance::GetWeaponBasedCriticalDamageMultiplier},
                {"Crit_Chance", StatType::CritChance, StatModType::Flat, "%",
                 &ItemBalance::GetWeaponBasedCriticalDamageChance},
            };
            for (const WeaponBased& w : weaponBased) {
                Core::StatModifier& modifier = Add(w.name, w.stat, w.kind, w.formula);
                modifier.suffix = w.suffix;
                modifier.hasEnabledCheck = true;
                // Asks the model at the time of the check, so a change of the wearer's weapon
                // counts without rebuilding the list.
                modifier.Enabled = [this] { return ValidWeapon(); };
                modifier.UnlockAtTier = 3;
                if (w.stat == StatType::AdditionalDropMultiplier)
                    modifier.ViewAsPercent = true;
                else
                    modifier.Info = Info;
            }
        }
        struct Perk {
            const char* name;
            StatType stat;
            StatModType kind;
            const char* suffix;
            int32_t unlockTier;
            double (ItemBalance::*formula)(const ItemArgsData&) const;
        };
        // Names repeat on purpose of kind: "Defense" is here once as Flat and once as PercentAdd,
        // so a name alone does not identify a modifier. The unlock tiers are 0 for flat defense, 2
        // for the percent bonuses and 3 for the rest.
        const Perk perks[] = {
            {"Defense", StatType::Defense, StatModType::Flat, "", 0, &ItemBalance::GetDefense},
            {"Evasion_Items", StatType::EvasionChance, StatModType::PercentAdd, "", 3,
             &ItemBalance::GetEvasionChance},
            {"DropMultiplier_Items", StatType::AdditionalDropMultiplier, StatModType::Flat, "%", 3,
             &ItemBalance::GetItemDropMult},
            {"LifeSteal", StatType::LifeStealFlat, StatModType::Flat, "", 3, &ItemBalance::GetLifeStealFlat},
            {"LifeSteal", StatType::LifeStealPercent, StatModType::PercentAdd, "", 3,
             &ItemBalance::GetLifeStealPercent},
            {"Health", StatType::Health, StatModType::PercentAdd, "", 2, &ItemBalance::GetPercentHealthBonus},
            {"Damage", StatType::Damage, StatModType::PercentAdd, "", 2, &ItemBalance::GetPercentDamageBonus},
            {"Defense", StatType::Defense, StatModType::PercentAdd, "", 2,
             &ItemBalance::GetPercentDefenceBonus},
            {"Regen", StatType::Regen, StatModType::PercentAdd, "", 2, &ItemBalance::GetPercentRegenBonus},
        };
        for (const Perk& p : perks) {
            Core::StatModifier& modifier = Add(p.name, p.stat, p.kind, p.formula);
            modifier.suffix = p.suffix;
            modifier.UnlockAtTier = p.unlockTier;
            modifier.ViewAsPercent = ViewAsPercent(p.stat);
            modifier.Info = Info;
        }
        if (s.type == ItemType::Boots)
            Add("Speed", StatType::Speed, StatModType::Flat, &ItemBalance::GetSpeed);
    }
    // The lambda keeps a reference to the entry inside the static data, so that list must neither
    // be destroyed nor reallocated while the model lives.
    for (const ItemModifierData& modifier : s.modifiers)
        statModifiers.push_back(CreateModifier(
            modifier, &Info, [this, &modifier](int32_t lvl) { return modifier.GetValue(GetArgs(lvl)); }));
}

// Needs no model, so it can also serve callers outside this class. A null info leaves the
// modifier's own Info as constructed; the unlock tier and the enabled check are likewise left for
// the caller to set.
std::unique_ptr<Core::StatModifier> ItemModel::CreateModifier(const ItemModifierData& modifier,
                                                              const Core::StatModifierInfo* info,
                                                              std::function<double(int32_t)> formula) {
    auto made = std::make_unique<Core::StatModifier>(Core::GetName(modifier.statType), modifier.statType,
                                                     std::move(formula), modifier.statModType);
    if (info != nullptr)
        made->Info = *info;
    made->ViewAsPercent = ViewAsPercent(modifier.statType);
    return made;
}

// Has to follow any change of level, tier or wearer, as the modifiers are handed the level here
// instead of watching the record.
void ItemModel::UpdateStats() {
    const int32_t level = Level();
    for (const auto& modifier : statModifiers)
        modifier->UpdateValue(level);
}

void ItemModel::UpdateEquipperInfo(EquipperInfo info) {
    // Stored before the refresh, because ValidWeapon reads it.
    equipperInfo = info;
    UpdateStats();
}

bool ItemModel::ValidWeapon() const {
    return equipperInfo.weaponType == staticData->modifiersTargetWeaponType ||
           staticData->wildCardModifierTarget;
}

void ItemModel::Equip() {
    if (data != nullptr)
        data->equipped->Value(true);
    // Set here as well as through the record's subscription, so a model without a record also
    // changes state.
    equipped = true;
}

void ItemModel::Unequip() {
    if (data != nullptr)
        data->equipped->Value(false);
    equipped = false;
}

int32_t ItemModel::GetMaxLevel() const {
    return balance != nullptr ? balance->GetMaxLevel(GetArgs()) : cost.maxLevel;
}

// Prices the step from the current level without checking the maximum; callers test IsMaxLevel
// first. Both branches return a rented list, so callers can release it the same way.
std::unique_ptr<GameResources::CostList> ItemModel::GetCost(Core::GameContext& ctx) const {
    if (balance != nullptr)
        return balance->GetCost(ctx, GetArgs());
    std::unique_ptr<GameResources::CostList> price = Core::ListPool<GameResources::ResourceData>::Rent();
    GameResources::Add(*price, cost.upgradeCost);
    return price;
}

bool ItemModel::CanUpgrade(Core::GameContext& ctx, bool withBuy, bool show) {
    if (balance == nullptr)
        return cost.CanLevelUp(ctx, withBuy, show);
    // Checked before pricing, so a maxed item is refused without renting a list or asking the
    // resources.
    if (IsMaxLevel())
        return false;
    std::unique_ptr<GameResources::CostList> price = GetCost(ctx);
    const bool enough = GameResources::ResourcesRepository::Of(ctx).IsEnough(*price, ctx, withBuy, show);
    Core::ListPool<GameResources::ResourceData>::Release(std::move(price));
    return enough;
}

// A model without a record is always refused, even if CanUpgrade would accept its `cost`. The
// check runs with show set to true, unlike the one in TryUpgradeMax.
bool ItemModel::TryUpgrade(Core::GameContext& ctx, bool withBuy) {
    if (data == nullptr || !CanUpgrade(ctx, withBuy, true))
        return false;
    // Taken before the level rises, because GetCost prices from the current level: going from 4 to
    // 5 must charge the step of level 4, and asking after the raise would give the step from 5 to
    // 6.
    std::unique_ptr<GameResources::CostList> price = GetCost(ctx);
    data->level->Value(data->level->Value() + 1);
    auto& properties = *ctx.Get<GameProperties::GamePropertiesRepository>();
    if (GameProperties::GamePropertyModel* count =
            properties.Get(GameProperties::GamePropertiesVars::ItemLevelUpsCount))
        count->IncrementValue(1);
    properties.Dirty = true;
    // The stats already match the new level when the price is deducted below.
    UpdateStats();
    GameResources::Remove(GameResources::ResourcesRepository::Of(ctx), *price);
    Core::ListPool<GameResources::ResourceData>::Release(std::move(price));
    // The minute's snapshot reports how busy the player was upgrading.
    if (User::UserRepository* users = ctx.Find<User::UserRepository>(); users != nullptr && users->model)
        users->model->upgradeActivityLastMinute += 1;
    // Comes after the raise, so Level() reports the level reached: 5 when rising from 4.
    Core::ExecuteImmediate(ctx, Analytics::AnalyticsCommand::CreateItemLevelUp(
                                    GetItemTypeName(staticData->type), staticData->key, Level(), ctx));
    return true;
}

// Buys one level per pass until the item is maxed or the resources no longer cover the next price.
// The quiet check in the loop condition comes first, so the final refusal is made with show off.
// The inner return stops the loop when CanUpgrade agrees but TryUpgrade refuses, as it does for a
// model without a record.
void ItemModel::TryUpgradeMax(Core::GameContext& ctx) {
    while (CanUpgrade(ctx, false, false))
        if (!TryUpgrade(ctx, false))
            return;
}

// Refunds nothing itself. A caller that wants to return the upgrade cost must call GetFull first,
// since at level 1 that sum is empty.
void ItemModel::Reset() {
    if (data != nullptr) {
        data->level->Value(1);
        UpdateStats();
        // Flipped rather than set, so the value differs from the last one on every reset.
        data->update->Value(!data->update->Value());
        return;
    }
    cost.level = 1;
    // With no price list the current upgradeCost is kept.
    if (!upgradeCosts.empty())
        cost.upgradeCost = upgradeCosts.front();
    update.Value(!update.Value());
}

// Recomputes the sum from the balance instead of reading a record of payments. As GetCost depends
// on the district totals, the result can differ from what was really paid if those have changed
// since.
std::unique_ptr<GameResources::CostList> ItemModel::GetFull(Core::GameContext& ctx) const {
    std::unique_ptr<GameResources::CostList> full = Core::ListPool<GameResources::ResourceData>::Rent();
    if (balance != nullptr) {
        // Level 4 adds the steps priced at levels 1, 2 and 3.
        for (int32_t level = 1; level < Level(); ++level) {
            std::unique_ptr<GameResources::CostList> step = balance->GetCost(ctx, GetArgs(level));
            GameResources::Add(*full, *step);
            Core::ListPool<GameResources::ResourceData>::Release(std::move(step));
        }
        return full;
    }
    // The subtraction is clamped to 0 before the cast, because -1 as size_t would be huge. Level 4
    // with ten prices sums entries 0 to 2; with only two prices it sums both.
    const auto paid =
        std::min<std::size_t>(upgradeCosts.size(), static_cast<std::size_t>(std::max(Level() - 1, 0)));
    for (std::size_t i = 0; i < paid; ++i)
        GameResources::Add(*full, upgradeCosts[i]);
    return full;
}

// Tier 2, num 1, level 7 gives 20000 + 5000 + 7 = 25007; one step of num weighs half a tier.
int32_t ItemModel::GetNumber() const {
    return Tier() * 10000 + staticData->num * 5000 + Level();
}

// Returns the raw designer number, untouched by level or tier. AttackRate gives `cd` here, while
// the weapon's modifier for that stat uses the balance's GetAttackRate.
double ItemModel::GetBaseValue(StatType statType) const {
    const ItemStaticData& s = *staticData;
    switch (statType) {
        case StatType::Spread:
            return s.spread;
        case StatType::AttackRange:
            return s.range;
        case StatType::AttackRate:
            return s.cd;
        case StatType::BulletSpeed:
            return s.bulletSpeed;
        case StatType::Ammunition:
            return s.ammunition;
        case StatType::RechargeSpeed:
            return s.reloadDuration;
        case StatType::AdditionalDropMultiplier:
            return s.additionalDropMultiplier;
        case StatType::HeadshotChance:
            return s.headshotChance;
        case StatType::AdditionalBarrelsCount:
            return s.barrelsCount;
        case StatType::Splash:
            return s.splash;
        case StatType::HeadshotMultiplier:
            return s.headshotDamageMultiplier;
        case StatType::ProjectilesPerShot:
            return s.projectilesPerShot;
        case StatType::MissileDamageRadius:
            return s.radius;
        default:
            throw std::out_of_range("statType");
    }
}

// Negative means this item sorts first. The first three comparisons pass the other item's value
// first, which makes them descending: tier 5 against tier 3 calls order(3, 5) and yields -1. The
// type is passed the usual way round and so ascends. Both items need staticData, while a missing
// record counts as tier 0 and rarity 0.
int32_t ItemModel::CompareTo(const ItemModel& other) const {
    auto order = [](int32_t mine, int32_t theirs) { return mine == theirs ? 0 : (mine < theirs ? -1 : 1); };
    if (const int32_t c = order(other.Tier(), Tier()))
        return c;
    if (const int32_t c = order(other.Level(), Level()))
        return c;
    const int32_t rarity = data != nullptr ? data->rarity->Value() : 0;
    const int32_t otherRarity = other.data != nullptr ? other.data->rarity->Value() : 0;
    if (const int32_t c = order(otherRarity, rarity))
        return c;
    // Items equal in all four respects give 0, so ItemOrder is false both ways, as a sort
    // comparator requires.
    return order(static_cast<int32_t>(staticData->type), static_cast<int32_t>(other.staticData->type));
}

}  // namespace Orvane::Features::Items
