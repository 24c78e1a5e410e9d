#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Context/KeyBin.h"
#include "Core/Context/Subscription.h"
#include "Core/Context/Var.h"
#include "Core/Stats/StatModifier.h"
#include "Features/GameResources/LevelUpCost.h"
#include "Features/Items/ItemArgsData.h"
#include "Features/Items/ItemStaticData.h"
#include "Game/Rarity.h"

namespace Orvane::Game {
class ItemDataModel;
}
namespace Orvane::Features::Inventory {
using Game::ItemDataModel;
}

namespace Orvane::Features::Items {

class ItemBalance;

// One owned item: its saved record, the designer data of its kind and the shared balance, joined into
// stat modifiers whose values follow the item's level. Built over a record by Init; a model built by
// hand without a record (a placeholder some windows show) keeps its level and prices in `cost` and
// `upgradeCosts`.
class ItemModel {
public:
    ItemModel() = default;
    ItemModel(const ItemModel&) = delete;
    ItemModel& operator=(const ItemModel&) = delete;
    ~ItemModel();

    // The saved record; null for a model built by hand.
    Inventory::ItemDataModel* data = nullptr;
    // The designer data of its kind, held by the game's static data; null when not known.
    const ItemStaticData* staticData = nullptr;
    const ItemBalance* balance = nullptr;

    // The record's uid, and its equipped and new flags as the record holds them.
    std::string uid;
    bool equipped = false;
    bool newItem = false;
    // Marked in the inventory for recycling.
    bool inTrash = false;
    bool markedForRecycle = false;
    bool markedForMerge = false;
    // Set by the inventory badge; bound item views show it.
    Core::Var<bool> canUpgrade;
    Core::Var<bool> reload;
    Core::Var<bool> disabled;
    // Toggled so that bound views refresh (models built by hand; bound ones toggle the record's flag).
    Core::Var<bool> update;
    // Subscriptions that windows store on the item; disposed with it.
    Core::Subscription<bool> subFromInventory1;
    Core::Subscription<bool> subFromInventory2;
    Core::Subscription<int32_t> subFromInventory3;

    // Models built by hand: the level, and entry i the price of rising from level i + 1 to i + 2.
    GameResources::LevelUpCost cost;
    std::vector<GameResources::CostList> upgradeCosts;

    // Built once by Init, in the order the stat lists show them.
    std::vector<std::unique_ptr<Core::StatModifier>> statModifiers;
    EquipperInfo equipperInfo;
    Core::StatModifierInfo Info;

    // Binds the model to its record and kind and builds its modifiers for the saved level. The three
    // must outlive the model.
    void Init(Inventory::ItemDataModel& data, const ItemStaticData& staticData, const ItemBalance& balance);

    // A model over a saved record, or nullptr (logged) when the designer data has no such key: the
    // record stays in the save untouched.
    static std::unique_ptr<ItemModel> TryCreate(Inventory::ItemDataModel& data,
                                                const Core::KeyBin<ItemStaticData*>& items,
                                                const ItemBalance& balance);

    const std::string& Key() const { return staticData->key; }
    const std::string& ViewKey() const { return staticData->viewKey; }
    const std::string& OffHandViewKey() const { return staticData->offhandViewKey; }
    int32_t Level() const;
    int32_t Tier() const;
    Inventory::Rarity RarityFromTier() const { return GetRarityFromTier(Tier() - 1); }
    bool AbilityUnlocked() const { return Tier() >= staticData->abilityUnlockTier; }

    ItemArgsData GetArgs() const { return GetArgs(Level()); }
    ItemArgsData GetArgs(int32_t lvl) const;

    // Every modifier recomputes its value for the saved level.
    void UpdateStats();
    void UpdateEquipperInfo(EquipperInfo info);
    // Whether the wearer's weapon is the one this item's weapon-based modifiers are for.
    bool ValidWeapon() const;
    void Equip();
    void Unequip();

    int32_t GetMaxLevel() const;
    bool IsMaxLevel() const { return Level() >= GetMaxLevel(); }
    // The price of the next level; rented from Core::ListPool, the caller releases it.
    std::unique_ptr<GameResources::CostList> GetCost(Core::GameContext& ctx) const;
    bool CanUpgrade(Core::GameContext& ctx, bool withBuy, bool show);
    // Pays for one level and rises by it; false when it cannot.
    bool TryUpgrade(Core::GameContext& ctx, bool withBuy);
    void TryUpgradeMax(Core::GameContext& ctx);

    bool CanBeRecycled() const { return Level() > 1 && !equipped; }
    bool CanBeReset() const { return Level() > 1; }
    // Back to level 1.
    void Reset();
    // What the item's upgrades cost, equal keys summed; rented from Core::ListPool<ResourceData>, the
    // caller releases it. Empty at level 1.
    std::unique_ptr<GameResources::CostList> GetFull(Core::GameContext& ctx) const;

    // The simulation's sort number.
    int32_t GetNumber() const;
    // Throws std::out_of_range ("statType") for a stat the designer data has no number for.
    double GetBaseValue(Core::StatType statType) const;

    // Higher tier first, then higher level, then higher saved rarity, then the lower item type.
    int32_t CompareTo(const ItemModel& other) const;

    static std::unique_ptr<Core::StatModifier> CreateModifier(const ItemModifierData& modifier,
                                                              const Core::StatModifierInfo* info,
                                                              std::function<double(int32_t)> formula);
    static bool ViewAsPercent(Core::StatType statType) {
        return statType == Core::StatType::AdditionalDropMultiplier;
    }

private:
    void CreateStats();
    Core::StatModifier& Add(std::string name, Core::StatType stat, Core::StatModType kind,
                            double (ItemBalance::*formula)(const ItemArgsData&) const);

    Core::Subscription<bool> equippedMirror_;
    Core::Subscription<bool> newItemMirror_;
};

// For sorting: a before b.
inline bool ItemOrder(const ItemModel* a, const ItemModel* b) {
    return a->CompareTo(*b) < 0;
}

}  // namespace Orvane::Features::Items
