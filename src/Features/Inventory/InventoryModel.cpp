/*
 * Keeps the inventory's settings, its recycling marks and the weapon-mod selection. Each setting
 * has two homes: the saved record when Init was given one, else a plain member, and the accessors
 * choose by whether `data` is null. A recycling mark is kept twice, as the item's inTrash flag and
 * as an entry in itemsToRecycle, so the methods here change both and then bring canRecycle up to
 * date. The player's items and mods are reached through the context, and a context without a
 * player is accepted.
 */
#include "Features/Inventory/InventoryModel.h"

#include <algorithm>
#include <memory>

#include "Core/Context/GameContext.h"
#include "Features/Inventory/InventoryData.h"
#include "Features/Inventory/PlayerModel.h"
#include "Features/Inventory/PlayerRepository.h"
#include "Features/WeaponMods/WeaponModModel.h"
#include "Game/ItemDataModel.h"

namespace Orvane::Features::Inventory {

void InventoryModel::Init(InventoryData* record) {
    data = record;
    // The inited flag guards the filter, so a filter the player saved earlier is not reset to -1
    // on later starts.
    if (data != nullptr && !data->inited->Value()) {
        data->filter->Value(-1);
        data->inited->Value(true);
    }
}

int32_t InventoryModel::Filter() const {
    return data != nullptr ? data->filter->Value() : filter_;
}

void InventoryModel::SetFilter(int32_t filter) {
    if (data != nullptr)
        data->filter->Value(filter);
    else
        filter_ = filter;
}

bool InventoryModel::TrashMode() const {
    return data != nullptr ? data->recycle->Value() : recycle_;
}

void InventoryModel::SetTrashDisposeMode() {
    if (data != nullptr)
        data->recycle->Value(!data->recycle->Value());
    else
        recycle_ = !recycle_;
}

void InventoryModel::AddToTrash(Items::ItemModel& item) {
    item.inTrash = true;
    // The check keeps each pointer in the list once, so marking an item twice does not list it
    // twice.
    if (!InTrash(item))
        itemsToRecycle.push_back(&item);
    RefreshCanRecycle();
}

void InventoryModel::RemoveFromTrash(Items::ItemModel& item) {
    item.inTrash = false;
    std::erase(itemsToRecycle, &item);
    RefreshCanRecycle();
}

bool InventoryModel::InTrash(const Items::ItemModel& item) const {
    return std::find(itemsToRecycle.begin(), itemsToRecycle.end(), &item) != itemsToRecycle.end();
}

// Takes raw pointers to the player's items, so a marked item has to leave the list before the
// player model erases it.
void InventoryModel::AddAllUnequippedToTrash(const PlayerModel& player) {
    for (const auto& item : player.itemModels) {
        if (item->equipped || InTrash(*item))
            continue;
        item->inTrash = true;
        itemsToRecycle.push_back(item.get());
    }
    RefreshCanRecycle();
}

void InventoryModel::ClearTrash() {
    // The flags are cleared first because the list is what leads to the marked items.
    for (Items::ItemModel* item : itemsToRecycle)
        item->inTrash = false;
    itemsToRecycle.clear();
    canRecycle.Value(false);
}

bool InventoryModel::Seen(int32_t num, std::string_view key) const {
    if (data == nullptr)
        return seen_.contains({num, std::string(key)});
    const auto& list = data->uniqueItems->values;
    for (int32_t i = 0; i < list.length; ++i) {
        const UniqueItem& entry = *list.data[i];
        const auto& saved = entry.itemKey->Value();
        // An entry whose key was never written is skipped; it does not count as an empty key.
        if (entry.itemVal->Value() == num && saved.has_value() && *saved == key)
            return true;
    }
    return false;
}

bool InventoryModel::IsUniqueItem(int32_t num, std::string_view key) {
    if (Seen(num, key))
        return false;
    SaveUniqueItem(num, key);
    return true;
}

void InventoryModel::SaveUniqueItem(int32_t num, std::string_view key) {
    if (data == nullptr) {
        seen_.emplace(num, std::string(key));
        return;
    }
    UniqueItem& entry = data->uniqueItems->Add(std::make_unique<UniqueItem>());
    entry.itemVal->Value(num);
    entry.itemKey->Value(std::string(key));
}

void InventoryModel::ShownItems(Core::GameContext& ctx) {
    if (auto* players = ctx.Find<PlayerRepository>(); players != nullptr && players->model != nullptr)
        for (const auto& item : players->model->itemModels)
            if (!item->equipped && item->data != nullptr)
                item->data->newItem->Value(false);
    newItem.Value(true);
}

void InventoryModel::SetModType(Core::GameContext& ctx, WeaponMods::WeaponModSlotModel& slot,
                                bool withDispose) {
    if (withDispose) {
        sub1.Dispose();
        sub2.Dispose();
        sub3.Dispose();
    }
    auto* players = ctx.Find<PlayerRepository>();
    PlayerModel* player = players != nullptr ? players->model : nullptr;
    WeaponMods::WeaponModModel* chosen = nullptr;
    if (player != nullptr) {
        if (slot.equipped)
            chosen = player->GetWeaponModModel(slot.modId);
        // Also reached when the slot says it is equipped but the player no longer has that mod.
        // CompareTo below zero means the better mod, and a tie keeps the one found earlier.
        if (chosen == nullptr)
            for (const auto& mod : player->weaponModModels)
                if (mod->type == slot.type && (chosen == nullptr || mod->CompareTo(*chosen) < 0))
                    chosen = mod.get();
    }
    // The mod is set before the slot, so whoever reacts to the new slot already reads the mod that
    // goes with it.
    selectedModModel.Value(chosen);
    selectedSlotModel.Value(&slot);
}

}  // namespace Orvane::Features::Inventory
