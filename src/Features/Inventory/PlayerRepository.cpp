#include "Features/Inventory/PlayerRepository.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "Engine/Log.h"
#include "Features/GameData/PlayerDataModel.h"
#include "Features/Inventory/PlayerModel.h"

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

void PlayerRepository::RemoveItem(const Items::ItemModel& item) {
    Engine::Log::Info("Removing item - " + item.uid);
    if (playerData != nullptr && playerData->itemsData != nullptr)
        for (int32_t i = 0; i < playerData->itemsData->values.length; ++i)
            if (playerData->itemsData->values.data[i]->uid->Value() == item.uid) {
                playerData->itemsData->RemoveAt(i);
                break;
            }
    if (model == nullptr)
        return;
    auto& items = model->itemModels;
    for (auto it = items.begin(); it != items.end(); ++it)
        if (it->get() == &item) {
            items.erase(it);
            return;
        }
}

}  // namespace Orvane::Features::Inventory
