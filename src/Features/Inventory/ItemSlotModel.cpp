/*
 * Reads the designer's slot list and changes the saved record of a single slot. The provider
 * checks the list in ReadData and is published from Provide until Dispose. Equip and Unequip
 * change the slot and the item together but leave the stats alone; PlayerModel does that around
 * these calls.
 */
#include "Features/Inventory/ItemSlotModel.h"

#include "Core/Context/GameContext.h"
#include "Engine/Assets/AssetJson.h"
#include "Features/Items/ItemModel.h"

namespace Orvane::Features::Inventory {

ItemSlotStaticData ItemSlotStaticData::Read(const Engine::AssetNode& node) {
    ItemSlotStaticData slot;
    slot.key = node.String("key");
    slot.type = node.Enum("type", Items::ItemTypeNames);
    slot.role = node.String("role");
    slot.slotIcon = node.String("slotIcon");
    slot.lockedByDefault = node.Bool("lockedByDefault");
    return slot;
}

void SlotStaticDataProvider::ReadData(const Engine::AssetNode& node) {
    slots = node.List("slots", &ItemSlotStaticData::Read);
    bool weapon = false;
    for (const ItemSlotStaticData& slot : slots)
        weapon |= slot.type == Items::ItemType::Weapon;
    // An empty list fails here as well, since the flag is set only by a Weapon slot.
    if (!weapon)
        node.Field("slots").Fail("has no Weapon slot; the character needs one");
}

Engine::Task<void> SlotStaticDataProvider::Provide(Core::GameContext& ctx) {
    publications_.Slot<SlotStaticDataProvider>(ctx, this);
    return Engine::CompletedTask();
}

void SlotStaticDataProvider::Dispose(Core::GameContext&) {
    publications_.Withdraw();
}

const std::string& ItemSlotModel::ItemId() const {
    // The result is a reference, so a slot with no id needs a string that outlives the call.
    static const std::string none;
    const auto& id = data->itemId->Value();
    return id ? *id : none;
}

void ItemSlotModel::Unlock() {
    if (!data->unlocked->Value())
        data->unlocked->Value(true);
}

// Overwrites the slot's id without telling the item worn before, so the caller unequips that one
// first.
void ItemSlotModel::Equip(Items::ItemModel& item) {
    data->itemId->Value(item.uid);
    data->equipped->Value(true);
    item.Equip();
}

void ItemSlotModel::Unequip(Items::ItemModel& item) {
    data->equipped->Value(false);
    data->itemId->Value(std::nullopt);
    item.Unequip();
}

}  // namespace Orvane::Features::Inventory
