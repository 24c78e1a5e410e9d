/*
 * Keeps the player's equipment and stats in step: equipping or unequipping an item or a weapon mod
 * changes its slot and its stat modifiers together. Init binds the saved record and has to run
 * before the methods that read it. The lookups return pointers and references into the model's own
 * lists, which hold until RemoveItem or RemoveWeaponMod erases the entry. The rest derives figures
 * from the stats, such as damage per second, and keeps the counts of dropped items.
 */
#include "Features/Inventory/PlayerModel.h"

#include <cmath>
#include <stdexcept>

#include "Core/Stats/StatExtensions.h"
#include "Engine/Clock.h"
#include "Engine/Log.h"
#include "Engine/Text/Printable.h"
#include "Features/GameData/PlayerDataModel.h"
#include "Game/ItemEnums.h"

namespace Orvane::Features::Inventory {

using Core::StatType;

namespace {

// Ten minutes in ticks, the unit in which lastItemSendTime is saved.
constexpr int64_t ItemGroupsInterval = 10 * 60 * Engine::DateTime::TicksPerSecond;

// The first modifier whose stat the map lacks, or nullptr.
template <class Modifiers>
const Core::StatModifier* MissingStat(const Core::IntHashMap<Core::Stat*>& stats,
                                      const Modifiers& modifiers) {
    for (const auto& modifier : modifiers) {
        Core::Stat* stat = nullptr;
        if (!Core::TryGetValue(stats, modifier->statType, stat) || stat == nullptr)
            return modifier.get();
    }
    return nullptr;
}

// Logs and throws when a modifier's stat is not in the map.
template <class Modifiers>
void RequireStats(const Core::IntHashMap<Core::Stat*>& stats, const Modifiers& modifiers) {
    if (const Core::StatModifier* missing = MissingStat(stats, modifiers)) {
        const std::string number = std::to_string(missing->statType);
        Engine::Log::Error("Stat not found - " + number);
        throw std::logic_error("The player has no stat " + number);
    }
}

template <class Modifiers>
void AddAll(const Core::IntHashMap<Core::Stat*>& stats, const Modifiers& modifiers) {
    // The whole list is checked before the first modifier is added, so a missing stat throws with
    // no stat half changed.
    RequireStats(stats, modifiers);
    for (const auto& modifier : modifiers) {
        Core::Stat* stat = nullptr;
        Core::TryGetValue(stats, modifier->statType, stat);
        stat->AddModifier(modifier.get());
    }
}

template <class Modifiers>
void RemoveAll(const Core::IntHashMap<Core::Stat*>& stats, const Modifiers& modifiers) {
    for (const auto& modifier : modifiers) {
        Core::Stat* stat = nullptr;
        // A missing stat is skipped here, not reported: there is nothing to take the modifier
        // from, and the other modifiers still have to go.
        if (Core::TryGetValue(stats, modifier->statType, stat) && stat != nullptr)
            stat->RemoveModifier(modifier.get());
    }
}

}  // namespace

void PlayerModel::Init(GameData::PlayerDataModel& record, const PlayerStaticData* statics) {
    data = &record;
    staticData = statics;
    const double playTime = record.playTime->Value();
    const double afk = record.playTimeAfk->Value();
    // The next marks lie strictly ahead of the saved time. With 125.4 seconds played, nextSecond
    // is 126 and nextMinute is 3; at exactly 120 seconds they are 121 and 3. The two marks for the
    // afk time are found the same way.
    nextSecond = static_cast<float>(std::floor(playTime) + 1.0);
    nextMinute = std::floor(playTime / 60.0) + 1.0;
    nextAfkSecond = static_cast<float>(std::floor(afk) + 1.0);
    nextAfkMinute = std::floor(afk / 60.0) + 1.0;
    // Ticks turned into whole seconds since the Unix epoch, the unit of installTime.
    const int64_t now =
        (Engine::Clock::UtcNow().ticks - Engine::DateTime::UnixEpochTicks) / Engine::DateTime::TicksPerSecond;
    // Zero stands for an install time not recorded yet. It has to be filled in before the
    // subtraction below, so that a first start counts 0 days.
    if (record.installTime->Value() == 0)
        record.installTime->Value(now);
    // Full days of 86400 seconds: 172799 seconds after the install give 1, and 172800 give 2.
    daysSinceInstall =
        static_cast<int32_t>(std::floor(static_cast<double>(now - record.installTime->Value()) / 86400.0));
}

bool PlayerModel::IsDead() const {
    return data->health->Value() <= 0.0;
}

int32_t PlayerModel::Playtime() const {
    return static_cast<int32_t>(data->playTime->Value() / 60.0f);
}

int32_t PlayerModel::LastDistrict() const {
    return data->district->Value();
}

// Despite the name this is the id of the item in the first weapon slot, as FindItem takes it. The
// string is empty when that slot holds no id, and the result is null only when there is no weapon
// slot.
const std::string* PlayerModel::GetWeaponKey() const {
    for (const auto& slot : slotModels)
        if (slot->Type() == Items::ItemType::Weapon)
            return &slot->ItemId();
    return nullptr;
}

Items::ItemModel* PlayerModel::FindItem(std::string_view id) const {
    for (const auto& item : itemModels)
        if (item->uid == id)
            return item.get();
    return nullptr;
}

Items::ItemModel& PlayerModel::GetItem(std::string_view id) const {
    if (Items::ItemModel* item = FindItem(id))
        return *item;
    throw std::out_of_range("The player owns no item " + Engine::Printable(id));
}

// Prefers the first empty slot of the type. When all of them are worn it returns the first one,
// whose item EquipItem then replaces; null means the player has no slot of the type.
ItemSlotModel* PlayerModel::GetSlot(Items::ItemType type) const {
    ItemSlotModel* first = nullptr;
    for (const auto& slot : slotModels) {
        if (slot->Type() != type)
            continue;
        if (!slot->IsEquipped())
            return slot.get();
        if (first == nullptr)
            first = slot.get();
    }
    return first;
}

// A slot without an item has an empty id and can match an empty one, so callers also check
// IsEquipped.
ItemSlotModel* PlayerModel::GetSlotById(std::string_view itemId) const {
    for (const auto& slot : slotModels)
        if (slot->ItemId() == itemId)
            return slot.get();
    return nullptr;
}

ItemSlotModel* PlayerModel::GetSlotByRole(std::string_view role) const {
    for (const auto& slot : slotModels)
        if (slot->staticData->role == role)
            return slot.get();
    return nullptr;
}

const std::string& PlayerModel::GetItemView(std::string_view id) const {
    const Items::ItemModel& item = GetItem(id);
    // The off-hand view is used while the extra barrel stat is below 1 and the item has such a
    // view. An id the player does not own throws in GetItem.
    if (StatValue(StatType::AdditionalBarrelsCount) < 1.0 && !item.OffHandViewKey().empty())
        return item.OffHandViewKey();
    return item.ViewKey();
}

WeaponMods::WeaponModSlotModel* PlayerModel::GetWeaponModSlot(int32_t type) const {
    for (const auto& slot : weaponModSlotModels)
        if (slot->type == type)
            return slot.get();
    return nullptr;
}

WeaponMods::WeaponModModel* PlayerModel::GetWeaponModModel(std::string_view id) const {
    for (const auto& mod : weaponModModels)
        if (mod->uid == id)
            return mod.get();
    return nullptr;
}

// Puts the item into the slot GetSlot picks and moves its stat modifiers along. The checks that
// can throw for a missing slot or stat come before the first change, so such a failure leaves the
// old equipment as it was.
void PlayerModel::EquipItem(Items::ItemModel& item) {
    ItemSlotModel* slot = GetSlot(item.staticData->type);
    if (slot == nullptr)
        throw std::out_of_range("The player has no slot for the item " + item.uid);
    RequireStats(stats, item.statModifiers);  // before anything changes
    // An item already worn elsewhere leaves that slot first, so its modifiers never count twice.
    if (item.equipped)
        if (ItemSlotModel* worn = GetSlotById(item.uid);
            worn != nullptr && worn != slot && worn->IsEquipped()) {
            RemoveStatModifiers(item);
            worn->Unequip(item);
        }
    // When the item is already in this slot, `previous` is the item itself: its modifiers are
    // taken off here and put back below, so they still count once. A saved id the player no longer
    // owns finds nothing, and Equip simply overwrites it.
    if (slot->IsEquipped())
        if (Items::ItemModel* previous = FindItem(slot->ItemId())) {
            RemoveStatModifiers(*previous);
            slot->Unequip(*previous);
        }
    AddStatModifiers(item);
    slot->Equip(item);
    // The item gets the info as last computed; a change of weapon reaches it and the other worn
    // items through UpdateEquipperInfo().
    item.UpdateEquipperInfo(EquipperInfo);
}

void PlayerModel::UnequipItem(Items::ItemModel& item) {
    ItemSlotModel* slot = GetSlotById(item.uid);
    if (slot == nullptr || !slot->IsEquipped())
        return;
    Engine::Log::Info("Unequipped - " + std::string(Items::GetItemTypeName(item.staticData->type)) + " - " +
                      Engine::Printable(item.uid));
    RemoveStatModifiers(item);
    slot->Unequip(item);
}

// Needs two passes: the weapon may stand anywhere in the list, and items before it would otherwise
// get the info without its type. With several weapons worn, the last one in the list decides.
void PlayerModel::UpdateEquipperInfo() {
    EquipperInfo = {};
    for (const auto& item : itemModels)
        if (item->equipped && item->staticData->type == Items::ItemType::Weapon)
            EquipperInfo.weaponType = item->staticData->weaponType;
    for (const auto& item : itemModels)
        if (item->equipped)
            item->UpdateEquipperInfo(EquipperInfo);
}

void PlayerModel::AddStatModifiers(const Items::ItemModel& item) {
    AddAll(stats, item.statModifiers);
}

void PlayerModel::AddStatModifiers(const WeaponMods::WeaponModModel& mod) {
    AddAll(stats, mod.statModifiers);
}

void PlayerModel::RemoveStatModifiers(const Items::ItemModel& item) {
    RemoveAll(stats, item.statModifiers);
}

// The stat is chosen by `key`; the modifier's own statType is not looked at.
void PlayerModel::AddStatModifier(Core::StatModifier& modifier, int32_t key) {
    Core::Stat* stat = nullptr;
    if (!Core::TryGetValue(stats, key, stat) || stat == nullptr) {
        Engine::Log::Error("Stat not found - " + std::to_string(key));
        throw std::logic_error("The player has no stat " + std::to_string(key));
    }
    stat->AddModifier(&modifier);
}

// Leaves the slots and the stats alone, so a worn item has to go through UnequipItem first.
void PlayerModel::RemoveItem(const Items::ItemModel& item) {
    // The saved record goes first, because erasing the model below may destroy `item`, and its
    // data pointer could then no longer be read.
    if (data != nullptr && item.data != nullptr)
        data->itemsData->Remove(*item.data);
    for (auto it = itemModels.begin(); it != itemModels.end(); ++it)
        if (it->get() == &item) {
            // The loop must end right after this, since erase invalidates the iterator.
            itemModels.erase(it);
            return;
        }
}

void PlayerModel::EquipMod(WeaponMods::WeaponModModel& mod) {
    WeaponMods::WeaponModSlotModel* slot = GetWeaponModSlot(mod.type);
    if (slot == nullptr)
        throw std::out_of_range("The player has no slot for the weapon modification " + mod.uid);
    // Checked before the fitted mod is taken off, so a mod with an unknown stat throws and leaves
    // the slot as it was.
    RequireStats(stats, mod.statModifiers);
    if (slot->equipped)
        if (WeaponMods::WeaponModModel* previous = GetWeaponModModel(slot->modId)) {
            RemoveAll(stats, previous->statModifiers);
            slot->Unequip(*previous);
        }
    AddAll(stats, mod.statModifiers);
    slot->Equip(mod);
}

// Expects the mod that is fitted: the slot is found by type, and only its equipped flag is
// checked.
void PlayerModel::UnequipMod(WeaponMods::WeaponModModel& mod) {
    WeaponMods::WeaponModSlotModel* slot = GetWeaponModSlot(mod.type);
    if (slot == nullptr || !slot->equipped)
        return;
    RemoveAll(stats, mod.statModifiers);
    slot->Unequip(mod);
}

// Works in the same order as RemoveItem, and likewise a fitted mod has to be unequipped before.
void PlayerModel::RemoveWeaponMod(const WeaponMods::WeaponModModel& mod) {
    if (data != nullptr && mod.data != nullptr)
        data->modsData->Remove(*mod.data);
    for (auto it = weaponModModels.begin(); it != weaponModModels.end(); ++it)
        if (it->get() == &mod) {
            weaponModModels.erase(it);
            return;
        }
}

double PlayerModel::StatValue(StatType type) const {
    return Core::Detail::StatOf(stats, type).Value();
}

double PlayerModel::GetEffectiveHealth() {
    // The evasion stat is 1 plus the chance. With 300 health and a stat of 1.25 the divisor is
    // 0.75 and the result 400; a stat of 1 leaves the health as it is. The stat has to stay below
    // 2, where the divisor reaches zero.
    return StatValue(StatType::Health) / (1.0 - (StatValue(StatType::EvasionChance) - 1.0));
}

double PlayerModel::GetDps() {
    constexpr double percent = 0.01f;  // single precision, as the balance sheet computes it
    // Stays empty when no weapon is worn, which gives the multiplier 1.0 below.
    std::string_view weaponKey;
    for (const auto& item : itemModels)
        if (item->equipped && item->staticData->type == Items::ItemType::Weapon) {
            weaponKey = item->Key();
            break;
        }
    const double w = GetWeaponSimulationDamageMultiplier(weaponKey);
    // Chance and multiplier are in percent, and the result is the average factor over all shots: a
    // chance of 20 with a multiplier of 150 gives 0.2 * 0.5 + 1, about 1.1.
    const double crit =
        StatValue(StatType::CritChance) * percent * (StatValue(StatType::CritMult) * percent - 1.0) + 1.0;
    // The attack rate divides, so a larger value lowers the result. With no double shot, a crit
    // factor of 1.1, 50 damage, a sequential shot stat of 1, w of 1 and a rate of 0.5, the result
    // is 1.1 * 100, or 110.
    return (StatValue(StatType::DoubleShot) + 1.0) * crit *
           (StatValue(StatType::Damage) * StatValue(StatType::BonusSequentialShotChance) * w /
            Core::GetAttackRate(stats));
}

// Compares whole keys, so the enemy variant of a weapon has to be listed beside the player's to
// get the same factor. A key in none of the lists counts as 1.0.
double PlayerModel::GetWeaponSimulationDamageMultiplier(std::string_view weaponKey) {
    for (std::string_view key :
         {"New_Shotgun", "Enemy_Shotgun", "Suburb_Dual_Revolver", "Enemy_Suburb_Dual_Revolver"})
        if (weaponKey == key)
            return 3.0;
    for (std::string_view key : {"Suburb_SuperSniper", "Enemy_Suburb_SuperSniper", "New_Sniper",
                                 "Enemy_Sniper", "New_Minigun", "Enemy_New_Minigun"})
        if (weaponKey == key)
            return 1.5;
    if (weaponKey == "Suburb_Scrapsword" || weaponKey == "Enemy_Suburb_Scrapsword")
        return 0.92;
    return 1.0;
}

// Adds `commonCount` to one counter and a single item to the other: calls with 3 and then 2 for
// the same source raise commonCount by 5 and itemCount by 2. The group is created the first time
// its source is met.
void PlayerModel::IncrementItemGroup(std::string_view source, int32_t commonCount) {
    GameData::ItemDropGroupData& group = data->itemDropGroups->GetOrCreate(source);
    group.commonCount->Value(group.commonCount->Value() + commonCount);
    group.itemCount->Value(group.itemCount->Value() + 1);
}

// Not a plain question: a true answer also saves the current time and starts the next interval, so
// ask only when ready to send. Nine minutes after the last true answer it returns false, and at
// exactly ten it returns true.
bool PlayerModel::CanSendItemsGroups() {
    const int64_t now = Engine::Clock::UtcNow().ticks;
    if (now - data->lastItemSendTime->Value() < ItemGroupsInterval)
        return false;
    data->lastItemSendTime->Value(now);
    return true;
}

}  // namespace Orvane::Features::Inventory
