#pragma once

#include <span>
#include <string>
#include <vector>

#include "Core/Context/Publications.h"
#include "Core/Providers/DataProvider.h"
#include "Core/Repositories/BaseBalance.h"
#include "Core/Repositories/BaseModel.h"
#include "Features/GameData/ItemSlotDataModel.h"
#include "Game/ItemEnums.h"

namespace Orvane::Engine {
class AssetNode;
}

namespace Orvane::Features::Items {
class ItemModel;
}

namespace Orvane::Features::Inventory {

// The designer data of one equipment slot.
struct ItemSlotStaticData {
    std::string key;
    Items::ItemType type = Items::ItemType::Weapon;
    // The interface role of the slot's view in the inventory.
    std::string role;
    std::string slotIcon;
    bool lockedByDefault = false;

    static ItemSlotStaticData Read(const Engine::AssetNode& node);
};

class ItemSlotBalance final : public Core::BaseBalance {};

// The player's equipment slots in designer order; publishes itself. Its asset lists them under "slots",
// at least one of them a weapon slot.
class SlotStaticDataProvider final : public Core::DataProvider {
public:
    std::vector<ItemSlotStaticData> slots;

    void ReadData(const Engine::AssetNode& node);
    Engine::Task<void> Provide(Core::GameContext& ctx) override;
    void Dispose(Core::GameContext& ctx) override;

private:
    Core::Publications publications_;
};

// One equipment slot over its saved record (under the slot key in the player's "itemSlots").
class ItemSlotModel final
    : public Core::BaseModel<GameData::ItemSlotDataModel, ItemSlotStaticData, ItemSlotBalance> {
public:
    bool IsEquipped() const { return data->equipped->Value(); }
    bool IsLocked() const { return !data->unlocked->Value(); }
    Items::ItemType Type() const { return staticData->type; }
    const std::string& ItemId() const;
    void Unlock();

    void Equip(Items::ItemModel& item);
    void Unequip(Items::ItemModel& item);

    // Empty slots before equipped ones.
    int32_t CompareTo(const ItemSlotModel& other) const {
        return static_cast<int32_t>(IsEquipped()) - static_cast<int32_t>(other.IsEquipped());
    }
};

}  // namespace Orvane::Features::Inventory
