#include "Features/Inventory/PlayerRepository.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Features/GameData/PlayerDataModel.h"
#include "Features/Inventory/PlayerModel.h"

namespace Orvane::Features::Inventory {
namespace {

TEST(PlayerRepositoryTest, RemovingAnItemDeletesItsRecordAndItsModelOnly) {
    GameData::PlayerDataModel data;
    PlayerModel player;
    PlayerRepository players;
    players.playerData = &data;
    players.model = &player;
    for (const char* uid : {"a", "b"}) {
        players.CreateItem("Uzi", Rarity::Common, 2, 1, false).uid->SetWithoutNotify(uid);
        player.itemModels.emplace_back(std::make_unique<Items::ItemModel>())->uid = uid;
    }
    players.RemoveItem(*player.itemModels.front());
    ASSERT_EQ(data.itemsData->values.length, 1);
    EXPECT_EQ(data.itemsData->values.data[0]->uid->Value(), "b");
    ASSERT_EQ(player.itemModels.size(), 1u);
    EXPECT_EQ(player.itemModels.front()->uid, "b");
}

}  // namespace
}  // namespace Orvane::Features::Inventory
