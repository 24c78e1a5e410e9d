/*
 * Keeps the live side of owned modifications and of the slots they fit. Init binds a model to its
 * saved record, mirrors the record's flags through subscriptions and builds the stat modifiers;
 * later changes are written to the record, and the mirrors follow. Models without a record work
 * from their own fields and from `cost`, so most methods first check which of the two they are
 * dealing with. Upgrading reads the price, raises the saved level, refreshes the modifiers and
 * then takes the payment.
 */
#include "Features/WeaponMods/WeaponModModel.h"

#include <optional>

#include "Core/Pools/ListPool.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Log.h"
#include "Engine/Text/Printable.h"
#include "Features/GameResources/ResourceRepositoryExtension.h"
#include "Features/GameResources/ResourcesRepository.h"

namespace Orvane::Features::WeaponMods {

using Core::StatModType;

// The subscription's callback captures `this`, so it has to end before the model does.
WeaponModModel::~WeaponModModel() {
    equippedMirror_.Dispose();
}

void WeaponModModel::Init(WeaponModData* modData, WeaponModConfig* config, WeaponModBalance* modBalance) {
    BaseModel::Init(modData, config, modBalance);
    uid = modData->uid->Value().value_or("");
    type = static_cast<int32_t>(config->type);
    // Init may run again on the same model: the old subscription is dropped first, and the
    // modifiers are cleared below, so neither is doubled.
    equippedMirror_.Dispose();
    equippedMirror_ = modData->equipped->Subscribe([this](const bool&, const bool& now) { equipped = now; });
    disabled.Value(false);
    canUpgrade.Value(false);
    statModifiers.clear();
    // The modifiers must exist before UpdateStats, which gives them their values for the current
    // level.
    CreateStats();
    UpdateStats();
}

std::unique_ptr<WeaponModModel> WeaponModModel::TryCreate(WeaponModData& modData,
                                                          const Core::KeyBin<WeaponModConfig*>& configs,
                                                          WeaponModBalance& modBalance) {
    const std::string key = modData.key->Value().value_or("");
    WeaponModConfig* found = nullptr;
    // A hash match alone is not enough: the key is compared as well, so a record cannot take the
    // config of another kind whose hash collides.
    if (!Core::TryGet(configs, Core::StringHash(key), found) || found == nullptr || found->key != key) {
        Engine::Log::Error(
            "The weapon modification " + Engine::Printable(modData.uid->Value().value_or("")) +
            " has the key \"" + Engine::Printable(key) +
            "\", which no modification config has; it is left out of the game and kept in the save");
        return nullptr;
    }
    auto model = std::make_unique<WeaponModModel>();
    model->Init(&modData, found, &modBalance);
    return model;
}

int32_t WeaponModModel::Level() const {
    return data != nullptr ? data->level->Value() : cost.level;
}

int32_t WeaponModModel::RarityValue() const {
    return data != nullptr ? data->rarity->Value() : 0;
}

double WeaponModModel::GetDamage(int32_t level) const {
    return balance->GetDamage(staticData->key, RarityValue(), level);
}

// Both value functions capture `this` and read the rarity when they run, so the modifiers must not
// outlive the model, and a changed rarity shows after the next UpdateStats.
void WeaponModModel::CreateStats() {
    statModifiers.push_back(std::make_unique<Core::StatModifier>(
        "Weapon", Core::StatType::Damage, [this](int32_t level) { return GetDamage(level); },
        StatModType::Flat));
    // Rarity 2 gives 2 * 5 + 5 = 15 percent; for MAGAZINE_2 it becomes -15.
    const double sign = MultiplierIsNegative(staticData->key) ? -1.0 : 1.0;
    statModifiers.push_back(std::make_unique<Core::StatModifier>(
        "Items", MultipliedStat(staticData->key),
        [this, sign](int32_t) { return sign * WeaponModBalance::GetMultVal(RarityValue()); },
        StatModType::PercentMult));
}

// Has to follow each change of the level, since the modifiers hold the value computed last. A
// model built by hand has no modifiers unless it is given some, and then nothing happens.
void WeaponModModel::UpdateStats() {
    const int32_t level = Level();
    for (const auto& modifier : statModifiers)
        modifier->UpdateValue(level);
}

int32_t WeaponModModel::MaxLevel() const {
    return data != nullptr ? WeaponModBalance::GetMaxLevel(RarityValue()) : cost.maxLevel;
}

std::unique_ptr<GameResources::CostList> WeaponModModel::GetUpgradeCost() const {
    if (balance != nullptr)
        return balance->GetUpgradeCost(Level(), RarityValue());
    // The hand-set price is copied into a rented list, so callers can release the result in the
    // same way in both cases.
    std::unique_ptr<GameResources::CostList> price = Core::ListPool<GameResources::ResourceData>::Rent();
    for (int32_t i = 0; i < cost.upgradeCost.length; ++i)
        Core::Add(*price, cost.upgradeCost.data[i]);
    return price;
}

bool WeaponModModel::CanUpgrade(Core::GameContext& ctx, bool withBuy, bool show) {
    if (balance == nullptr)
        return cost.CanLevelUp(ctx, withBuy, show);
    // Checked before any price is made, so a capped modification is refused without asking the
    // repository, whatever `show` says.
    if (IsMaxLevel())
        return false;
    std::unique_ptr<GameResources::CostList> price = GetUpgradeCost();
    const bool enough = GameResources::ResourcesRepository::Of(ctx).IsEnough(*price, ctx, withBuy, show);
    Core::ListPool<GameResources::ResourceData>::Release(std::move(price));
    return enough;
}

// Only a model with a record can rise; the level cap and the resources are both checked by
// CanUpgrade.
bool WeaponModModel::TryUpgrade(Core::GameContext& ctx) {
    if (data == nullptr || !CanUpgrade(ctx, true, true))
        return false;
    // Taken before the level changes, because GetUpgradeCost prices the current level: going from
    // 4 to 5 must cost the price of level 4.
    std::unique_ptr<GameResources::CostList> price = GetUpgradeCost();
    data->level->Value(data->level->Value() + 1);
    UpdateStats();
    GameResources::Remove(GameResources::ResourcesRepository::Of(ctx), *price);
    Core::ListPool<GameResources::ResourceData>::Release(std::move(price));
    return true;
}

double WeaponModModel::GetSellCost() const {
    double sum = 0.0;
    // Sums the steps already climbed: level 3 returns the prices of levels 1 and 2, and level 1
    // returns 0.
    for (int32_t level = 1; level < Level(); ++level)
        sum += WeaponModBalance::UpgradeAmount(level);
    return sum;
}

int32_t WeaponModModel::CompareTo(const WeaponModModel& other) const {
    auto order = [](auto mine, auto theirs) { return mine == theirs ? 0 : (mine < theirs ? -1 : 1); };
    // The other side is passed first to turn the order round: rarity 3 against 1 compares 1 with 3
    // and gives -1, so the rarer one comes first. Levels are handled the same way below.
    if (const int32_t c = order(other.RarityValue(), RarityValue()))
        return c;
    if (const int32_t c = Key().compare(other.Key()))
        return c < 0 ? -1 : 1;
    return order(other.Level(), Level());
}

WeaponModSlotModel::~WeaponModSlotModel() {
    equippedMirror_.Dispose();
    modIdMirror_.Dispose();
}

void WeaponModSlotModel::Init(WeaponModSlotData* slotData, WeaponModSlotConfig* config,
                              Core::BaseBalance* slotBalance) {
    BaseModel::Init(slotData, config, slotBalance);
    // The slot takes its type from the config, the same value a modification's `type` holds, so
    // the two can be compared.
    type = static_cast<int32_t>(config->type);
    showNotification = false;
    equippedMirror_.Dispose();
    modIdMirror_.Dispose();
    equippedMirror_ = slotData->equipped->Subscribe([this](const bool&, const bool& now) { equipped = now; });
    modIdMirror_ = slotData->modId->Subscribe(
        [this](const std::optional<std::string>&, const std::optional<std::string>& now) {
            // A record that has never held a modification may have no id; the mirror then holds an
            // empty string.
            modId = now.value_or("");
        });
}

// Marks both sides as fitted, writing to the record where there is one and to the field otherwise.
// It does not clear a modification fitted before, so the caller must call Unequip with that one
// first.
void WeaponModSlotModel::Equip(WeaponModModel& mod) {
    if (data != nullptr) {
        data->modId->Value(mod.uid);
        data->equipped->Value(true);
    } else {
        modId = mod.uid;
        equipped = true;
    }
    if (mod.data != nullptr)
        mod.data->equipped->Value(true);
    else
        mod.equipped = true;
}

// Clears only the flags. The slot keeps the id, so `modId` alone does not tell whether something
// is fitted; `equipped` does.
void WeaponModSlotModel::Unequip(WeaponModModel& mod) {
    if (data != nullptr)
        data->equipped->Value(false);
    else
        equipped = false;
    if (mod.data != nullptr)
        mod.data->equipped->Value(false);
    else
        mod.equipped = false;
}

}  // namespace Orvane::Features::WeaponMods
