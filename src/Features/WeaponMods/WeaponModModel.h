#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Context/KeyBin.h"
#include "Core/Context/Subscription.h"
#include "Core/Context/Var.h"
#include "Core/Repositories/BaseBalance.h"
#include "Core/Repositories/BaseModel.h"
#include "Core/Stats/StatModifier.h"
#include "Features/GameResources/LevelUpCost.h"
#include "Features/WeaponMods/WeaponModBalance.h"
#include "Features/WeaponMods/WeaponModConfig.h"
#include "Features/WeaponMods/WeaponModData.h"

namespace Orvane::Features::WeaponMods {

// One owned weapon modification: flat damage that follows its level, and one stat multiplied by its
// rarity. Built over its record by Init; a model built by hand without a record (badge tests, previews)
// keeps its price in `cost`.
class WeaponModModel final : public Core::BaseModel<WeaponModData, WeaponModConfig, WeaponModBalance> {
public:
    WeaponModModel() = default;
    WeaponModModel(const WeaponModModel&) = delete;
    WeaponModModel& operator=(const WeaponModModel&) = delete;
    ~WeaponModModel() override;

    // Mirrors of the record's uid and equipped flag, and the kind's slot type.
    std::string uid;
    bool equipped = false;
    int32_t type = 0;
    // Built by Init: "Weapon" (flat damage) first, then "Items" (the rarity's multiplier).
    std::vector<std::unique_ptr<Core::StatModifier>> statModifiers;
    Core::Var<bool> disabled;
    Core::Var<bool> canUpgrade;
    // Marked in the workshop for merging.
    bool markedForMerge = false;
    // Models built by hand: the price of the next level.
    GameResources::LevelUpCost cost;

    // The three must outlive the model.
    void Init(WeaponModData* data, WeaponModConfig* config, WeaponModBalance* balance) override;
    // A model over a saved record, or nullptr (logged) when no config has its key: the record stays in
    // the save untouched.
    static std::unique_ptr<WeaponModModel> TryCreate(WeaponModData& data,
                                                     const Core::KeyBin<WeaponModConfig*>& configs,
                                                     WeaponModBalance& balance);

    const std::string& Key() const { return staticData->key; }
    int32_t Level() const;
    int32_t RarityValue() const;
    double GetDamage(int32_t level) const;

    // Every modifier recomputes its value for the saved level.
    void UpdateStats();
    int32_t MaxLevel() const;
    bool IsMaxLevel() const { return Level() >= MaxLevel(); }
    // The price of the next level; rented from Core::ListPool, the caller releases it.
    std::unique_ptr<GameResources::CostList> GetUpgradeCost() const;
    bool CanUpgrade(Core::GameContext& ctx, bool withBuy, bool show);
    // Pays for one level and rises by it; false when it cannot.
    bool TryUpgrade(Core::GameContext& ctx);
    // What its upgrades cost, in "HeistToken".
    double GetSellCost() const;
    const std::string& GetIconKey() const { return staticData->iconKey; }

    // Higher rarity first, then the key in ordinal order, then higher level.
    int32_t CompareTo(const WeaponModModel& other) const;

private:
    void CreateStats();

    Core::Subscription<bool> equippedMirror_;
};

// One weapon modification slot of the player. Built over its record by Init, or by hand.
class WeaponModSlotModel final
    : public Core::BaseModel<WeaponModSlotData, WeaponModSlotConfig, Core::BaseBalance> {
public:
    WeaponModSlotModel() = default;
    WeaponModSlotModel(const WeaponModSlotModel&) = delete;
    WeaponModSlotModel& operator=(const WeaponModSlotModel&) = delete;
    ~WeaponModSlotModel() override;

    // Mirrors of the record.
    bool equipped = false;
    // The uid of the fitted modification; kept when it is taken out.
    std::string modId;
    // Whether the slot's marker is lit in the inventory; not saved.
    bool showNotification = false;
    int32_t type = 0;

    void Init(WeaponModSlotData* data, WeaponModSlotConfig* config, Core::BaseBalance* balance) override;

    void Equip(WeaponModModel& mod);
    void Unequip(WeaponModModel& mod);

private:
    Core::Subscription<bool> equippedMirror_;
    Core::Subscription<std::optional<std::string>> modIdMirror_;
};

}  // namespace Orvane::Features::WeaponMods
