/*
 * Checks the gun store's prices on their own and then its behaviour in a booted game. The balance
 * tests ask for a cost list and read its single entry. The fixture tests set up resources or saved
 * values, open a weapon, roll or run the refresh, and then read the store's pool, counters and the
 * player's items.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "Core/Context/GameContext.h"
#include "Core/Pools/ListPool.h"
#include "Features/GameResources/ResourceRepositoryExtension.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/GunStore/GunStoreRepository.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/Inventory/PlayerModel.h"
#include "Features/Inventory/PlayerRepository.h"
#include "Features/Items/ItemModel.h"
#include "Game/ItemDataModel.h"
#include "Support/BootedGame.h"
#include "Support/GameHarness.h"

namespace Orvane::Features::GunStore {
namespace {

// Takes over a one-entry cost list, copies the entry out and gives the list back to its pool; the
// copy must come first, because the list is no longer ours after Release. The length check is an
// EXPECT since ASSERT cannot be used in a function that returns a value.
GameResources::ResourceData Only(std::unique_ptr<GameResources::CostList> cost) {
    EXPECT_EQ(cost->length, 1);
    GameResources::ResourceData entry = cost->data[0];
    Core::ListPool<GameResources::ResourceData>::Release(std::move(cost));
    return entry;
}

TEST(GunStoreBalance, RollsGrowByThirtyFivePercentEachAndABatchIsPricedAsItsRoundedSum) {
    struct Case {
        int32_t start, rolls;
        double price;
    };
    // Two rolls from the start sum to 5 + 6.75 = 11.75, expected as 12. Ten sum to about 272.95,
    // expected as 270, and ten more to about 5488, expected as 5500, so larger sums are rounded
    // more coarsely than to whole numbers. Zero rolls still give one entry, worth 0.
    for (const Case& c : {Case{0, 1, 5}, Case{0, 2, 12}, Case{0, 10, 270}, Case{10, 10, 5500}, Case{3, 0, 0}}) {
        const GameResources::ResourceData price = Only(GunStoreBalance::GetRollCost(c.start, c.rolls));
        EXPECT_EQ(price.key, "ItemToken");
        EXPECT_DOUBLE_EQ(price.value, c.price) << c.start << " + " << c.rolls;
    }
}

TEST(GunStoreBalance, EachWeaponOpensForItsBusinessResourceAndAnUnknownOneIsOutOfReach) {
    struct Case {
        const char* weapon;
        const char* resource;
        double value;
    };
    // A free weapon still has a price entry, with value 0, and a key without a row costs the
    // largest 32-bit integer in Money.
    for (const Case& c : {Case{"New_Knuckles", "Wood", 0}, Case{"New_Pistol", "Wood", 1800},
                          Case{"New_Uzi", "Metals", 5400}, Case{"New_LaserGun", "Flour", 14400},
                          Case{"New_Minigun", "Money", 2147483647.0}}) {
        const GameResources::ResourceData price = Only(GunStoreBalance::GetUnlockCost(c.weapon));
        EXPECT_EQ(price.key, c.resource) << c.weapon;
        EXPECT_DOUBLE_EQ(price.value, c.value) << c.weapon;
    }
}

class GunStoreTest : public Tests::BootedGame {
protected:
    void SetUp() override {
        BootedGame::SetUp();
        store = ctx->Find<GunStoreRepository>()->model.get();
        ASSERT_NE(store, nullptr);
    }
    GameResources::ResourcesRepository& Resources() { return GameResources::ResourcesRepository::Of(*ctx); }
    bool InPool(const std::string& key) const {
        return std::find(store->items.begin(), store->items.end(), key) != store->items.end();
    }

    GunStoreModel* store = nullptr;
};

TEST_F(GunStoreTest, KnucklesAreOpenFromTheStartAndOpeningThePistolPutsItInThePoolAtOnce) {
    ASSERT_EQ(store->itemModels.size(), 9u);
    EXPECT_TRUE(store->itemModels[0]->IsOpened());
    EXPECT_TRUE(InPool("New_Knuckles"));
    EXPECT_TRUE(InPool("Hat"));
    GunStoreItemModel& pistol = *store->itemModels[1];
    // Wood is emptied first, so that the 1800 added below is exactly the price and the balance
    // must end at 0.
    GameResources::Remove(Resources(), {"Wood", Resources().ModelOf("Wood").Amount()});
    EXPECT_FALSE(pistol.TryOpen(*ctx));
    EXPECT_FALSE(InPool("New_Pistol"));

    GameResources::Add(Resources(), {"Wood", 1800.0});
    EXPECT_TRUE(pistol.TryOpen(*ctx));
    EXPECT_TRUE(pistol.IsOpened());
    EXPECT_TRUE(InPool("New_Pistol"));
    EXPECT_DOUBLE_EQ(Resources().ModelOf("Wood").Amount(), 0.0);
}

TEST_F(GunStoreTest, TheFirstRollEverGivesKnucklesAtTierZeroAndRaisesThePrice) {
    auto* players = ctx->Find<Inventory::PlayerRepository>();
    // The player may already own items after the boot, so the test compares with this count
    // instead of a fixed one.
    const std::size_t owned = players->model->itemModels.size();
    GameResources::Add(Resources(), {"ItemToken", 5.0});
    EXPECT_TRUE(store->TryRoll(*ctx, 1));
    ASSERT_EQ(players->model->itemModels.size(), owned + 1);
    const Items::ItemModel& item = *players->model->itemModels.back();
    EXPECT_EQ(item.Key(), "New_Knuckles");
    EXPECT_EQ(item.Tier(), 0);
    EXPECT_EQ(store->data->rolls->Value(), 1);
    EXPECT_EQ(store->data->totalRolls->Value(), 1);
    EXPECT_FALSE(store->TryRoll(*ctx, 1)) << "the second roll costs 7, nothing is left";
}

TEST_F(GunStoreTest, ARefreshIsDueADayAfterTheLastAndResetsTheRollCount) {
    store->data->lastRefresh->Value(1000);
    store->data->rolls->Value(4);
    // Exactly 86400 seconds have passed, which is not yet enough: the difference is 0 and the
    // rolls stay.
    GunStoreProcessSubsystem::Update(*store, 1000 + 86400);
    EXPECT_EQ(store->diff.Value(), 0);
    EXPECT_EQ(store->data->rolls->Value(), 4);

    // One second more makes the refresh due. The new refresh time is the time passed in, and with
    // the count at 0 a roll costs 5 again.
    GunStoreProcessSubsystem::Update(*store, 1000 + 86401);
    EXPECT_EQ(store->data->rolls->Value(), 0);
    EXPECT_EQ(store->data->lastRefresh->Value(), 1000 + 86401);
    EXPECT_DOUBLE_EQ(Only(store->GetRollCost(1)).value, 5.0);
}

TEST_F(GunStoreTest, TheStoreHasNoPurchaseOfItsOwn) {
    EXPECT_THROW(store->TryUnlock(*ctx, true), std::logic_error);
    EXPECT_THROW(store->CanUnlock(*ctx, false), std::logic_error);
}

}  // namespace
}  // namespace Orvane::Features::GunStore
