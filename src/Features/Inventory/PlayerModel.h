#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Context/Var.h"
#include "Core/Stats/Stat.h"
#include "Core/Utils/IntHashMap.h"
#include "Features/Companions/CompanionCrew.h"
#include "Features/Inventory/ItemSlotModel.h"
#include "Features/Inventory/PlayerSkins.h"
#include "Features/Items/ItemArgsData.h"
#include "Features/Items/ItemModel.h"
#include "Features/WeaponMods/WeaponModModel.h"
#include "Game/StatusEffectsContainer.h"

namespace Orvane::Features::GameData {
class PlayerDataModel;
}

namespace Orvane::Features::Inventory {

struct PlayerStaticData;

// The player over the saved record: the stats map the character fights with, the owned items and
// equipment slots, skins, weapon modifications and their slots, and the estimates read by analytics.
// The repository fills it; equipping moves an item's modifiers into the stats map.
class PlayerModel {
public:
    GameData::PlayerDataModel* data = nullptr;
    const PlayerStaticData* staticData = nullptr;
    // By StatType number; the character shares this map rather than copying it.
    Core::IntHashMap<Core::Stat*> stats{16};
    std::vector<std::unique_ptr<Core::Stat>> ownedStats;
    std::vector<SkinModel> skinModels;
    // Bound to `stats`, which it must not outlive: the effects' modifiers change the player's stats.
    StatusEffects::StatusEffectsContainer statuses{&stats};
    std::vector<std::unique_ptr<Items::ItemModel>> itemModels;
    std::vector<std::unique_ptr<ItemSlotModel>> slotModels;
    std::vector<std::unique_ptr<WeaponMods::WeaponModSlotModel>> weaponModSlotModels;
    std::vector<std::unique_ptr<WeaponMods::WeaponModModel>> weaponModModels;
    // The companions and their crew slots.
    Companions::CompanionCrew crew;

    // Play-time bookkeeping of the play-time tracker.
    float nextSecond = 0.0f;
    double nextMinute = 0.0;
    float afkSeconds = 0.0f;
    float nextAfkSecond = 0.0f;
    double nextAfkMinute = 0.0;
    int32_t daysSinceInstall = 0;
    // Estimates written by the progression simulation and read by analytics.
    Core::Var<double> dps;
    double ehp = 0.0;
    double companionsDps = 0.0;
    double totalDps = 0.0;
    // The weapon type of the equipped weapon.
    Items::EquipperInfo EquipperInfo;

    // Stores the record and the designer data, and sets the play-time marks and the install day.
    void Init(GameData::PlayerDataModel& data, const PlayerStaticData* staticData);

    bool IsDead() const;
    // Whole minutes of play.
    int32_t Playtime() const;
    int32_t LastDistrict() const;
    // The uid in the first weapon slot (empty when that slot is empty); nullptr without a weapon slot.
    const std::string* GetWeaponKey() const;

    // Throws std::out_of_range for an id the player does not own.
    Items::ItemModel& GetItem(std::string_view id) const;
    Items::ItemModel* FindItem(std::string_view id) const;
    // The slot that equipping an item of the type uses: its first empty slot, else its first slot; the
    // slot list keeps its order. nullptr when no slot has the type.
    ItemSlotModel* GetSlot(Items::ItemType type) const;
    ItemSlotModel* GetSlotById(std::string_view itemId) const;
    ItemSlotModel* GetSlotByRole(std::string_view role) const;
    const std::string& GetItemView(std::string_view id) const;
    WeaponMods::WeaponModSlotModel* GetWeaponModSlot(int32_t type) const;
    // The owned modification with that uid, or nullptr.
    WeaponMods::WeaponModModel* GetWeaponModModel(std::string_view id) const;

    // Replaces what the slot of the item's type holds; throws std::out_of_range when no slot has the
    // type, and std::logic_error (changing nothing) when the player's stats lack one of its stats.
    void EquipItem(Items::ItemModel& item);
    void UnequipItem(Items::ItemModel& item);
    // The equipped weapon's type goes to every equipped item, so weapon-targeted perks follow it.
    void UpdateEquipperInfo();
    // Throws std::logic_error, changing nothing, when a modifier's stat is not in the map.
    void AddStatModifiers(const Items::ItemModel& item);
    void RemoveStatModifiers(const Items::ItemModel& item);
    // The same for a fitted modification's modifiers.
    void AddStatModifiers(const WeaponMods::WeaponModModel& mod);
    void AddStatModifier(Core::StatModifier& modifier, int32_t key);
    // The model and its saved record; the stats stay as they are, so callers unequip first.
    void RemoveItem(const Items::ItemModel& item);

    void EquipMod(WeaponMods::WeaponModModel& mod);
    void UnequipMod(WeaponMods::WeaponModModel& mod);
    void RemoveWeaponMod(const WeaponMods::WeaponModModel& mod);

    // nullptr for a key of no companion.
    Companions::CompanionModel* GetCompanion(std::string_view key) const { return crew.GetCompanion(key); }
    bool EquipCompanion(Companions::CompanionModel& model) { return crew.EquipCompanion(model); }
    void UnequipCompanion(Companions::CompanionModel& model) { crew.UnequipCompanion(model); }

    double GetEffectiveHealth();
    double GetDps();
    static double GetWeaponSimulationDamageMultiplier(std::string_view weaponKey);

    void IncrementItemGroup(std::string_view source, int32_t commonCount);
    // True at most once per ten minutes of UTC time; a true answer stores the time.
    bool CanSendItemsGroups();

private:
    double StatValue(Core::StatType type) const;
};

}  // namespace Orvane::Features::Inventory
