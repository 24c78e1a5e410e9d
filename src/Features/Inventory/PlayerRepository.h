#pragma once

#include <cstdint>
#include <string_view>

#include "Features/Inventory/ItemDataModel.h"
#include "Features/Inventory/Rarity.h"

namespace Orvane::Features::GameData {
class PlayerDataModel;
}

namespace Orvane::Features::Items {
class ItemModel;
}

namespace Orvane::Features::Inventory {

class PlayerModel;

// The one place where the player's items are created, as far as rewards need it.
class PlayerRepository {
public:
    GameData::PlayerDataModel* playerData = nullptr;
    PlayerModel* model = nullptr;

    // A new saved item under the player's items: rarity, level and the new-item flag through their
    // variables (so bound views hear of them), the tier written directly.
    ItemDataModel& CreateItem(std::string_view key, Rarity rarity, int32_t level, int32_t district,
                              bool newItem);
    // Deletes the item's saved record (by its uid) and its model from the player; the item is gone
    // after the call.
    void RemoveItem(const Items::ItemModel& item);
};

}  // namespace Orvane::Features::Inventory
