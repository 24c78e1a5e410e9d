#include "Features/Inventory/PlayerRepository.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "Features/GameData/PlayerDataModel.h"

namespace Orvane::Features::Inventory {

ItemDataModel& PlayerRepository::CreateItem(std::string_view key, Rarity rarity, int32_t level,
                                            int32_t district, bool newItem) {
    if (playerData == nullptr)
        throw std::logic_error("The player repository has no player record to create the item " +
                               std::string(key) + " in");
    ItemDataModel& item = playerData->itemsData->Add(std::make_unique<ItemDataModel>());
    item.key->SetWithoutNotify(std::string(key));
    item.rarity->Value(static_cast<int32_t>(rarity));
    item.level->Value(level);
    item.newItem->Value(newItem);
    item.tier->SetWithoutNotify(district);
    return item;
}

}  // namespace Orvane::Features::Inventory
