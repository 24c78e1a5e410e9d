#include "Features/Inventory/PlayerRepository.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/SaveTree/DataModel.h"
#include "Core/Stats/StatExtensions.h"
#include "Engine/Assets/AssetError.h"
#include "Engine/Assets/AssetJson.h"
#include "Features/Analytics/IAnalyticsPlayerData.h"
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

// The record goes under its key; the model gets the designer's base stats, the first session is marked,
// and everything is published until the repository goes.
TEST(PlayerRepositoryTest, InitBuildsTheModelWithTheBaseStatsAndPublishesIt) {
    Core::GameContext ctx;
    PlayerStaticData statics;
    statics.baseStats = {{Core::StatType::Health, 250.0}, {Core::StatType::AttackRange, 9.5}};
    ctx.Set<PlayerStaticData>(&statics);
    Core::DataModel main;
    {
        PlayerRepository players;
        players.Setup(main);
        ASSERT_EQ(main.baseDataModels().Count(), 1);
        EXPECT_EQ(main.baseDataModels()[0].key, "PlayerDataModel");
        players.playerData->playTime->Value(150.0f);
        players.Init(ctx);
        ASSERT_NE(players.model, nullptr);
        EXPECT_EQ(Core::Detail::StatOf(players.model->stats, Core::StatType::Health).Value(), 250.0);
        EXPECT_EQ(Core::Detail::StatOf(players.model->stats, Core::StatType::AttackRange).Value(), 9.5);
        EXPECT_TRUE(players.playerData->firstSession->Value());
        EXPECT_EQ(ctx.Find<PlayerRepository>(), &players);
        EXPECT_EQ(ctx.Find<GameData::PlayerDataModel>(), players.playerData);
        EXPECT_EQ(ctx.Find<PlayerModel>(), players.model);
        ASSERT_NE(ctx.Find<Analytics::IAnalyticsPlayerData>(), nullptr);
        EXPECT_EQ(ctx.Find<Analytics::IAnalyticsPlayerData>()->Playtime(), 2) << "whole minutes";
        EXPECT_EQ(ctx.GetBin<PlayerModel*>().elems.length, 1);
    }
    EXPECT_EQ(ctx.Find<PlayerRepository>(), nullptr);
    EXPECT_EQ(ctx.Find<Analytics::IAnalyticsPlayerData>(), nullptr);
    EXPECT_EQ(ctx.GetBin<PlayerModel*>().elems.length, 0);
}

TEST(PlayerRepositoryTest, TheBaseStatsAreReadByNameAndAnUnknownNameIsRefused) {
    PlayerStaticDataProvider provider;
    const auto good = Engine::AssetDocument::Parse(
        std::string_view(R"({"baseStats": {"AttackRange": 8, "Health": 100}})"), "p.json");
    provider.ReadData(good.Root());
    ASSERT_EQ(provider.data.baseStats.size(), 2u);
    EXPECT_EQ(provider.data.baseStats[0].first, Core::StatType::AttackRange);
    EXPECT_EQ(provider.data.baseStats[1].second, 100.0);
    const auto bad =
        Engine::AssetDocument::Parse(std::string_view(R"({"baseStats": {"Helth": 100}})"), "p.json");
    EXPECT_THROW(provider.ReadData(bad.Root()), Engine::AssetError);
}

}  // namespace
}  // namespace Orvane::Features::Inventory
