/*
 * Checks the inventory model inside a booted game: the filter and the seen items kept across a
 * restart, the trash list, and the mod selected for a weapon slot. Items and mods are created
 * through PlayerRepository, and the model is then asked what it lists or selects. The restart test
 * runs two games one after the other on the same data directory.
 */
#include <gtest/gtest.h>

#include "Core/Context/GameContext.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/Inventory/InventoryData.h"
#include "Features/Inventory/InventoryModel.h"
#include "Features/Inventory/InventoryRepository.h"
#include "Features/Inventory/PlayerModel.h"
#include "Features/Inventory/PlayerRepository.h"
#include "Features/WeaponMods/WeaponModConfig.h"
#include "Features/WeaponMods/WeaponModModel.h"
#include "Game/Rarity.h"
#include "Support/GameHarness.h"
#include "Support/TempDirectory.h"

namespace Orvane::Features::Inventory {
namespace {

// Looks the model up in the given game's context. The reference belongs to that game, so a
// restarted game needs a new call.
InventoryModel& Inventory(Tests::GameHarness& game) {
    return *game.Host().Boot()->gameContext->Get<InventoryModel>();
}

TEST(InventoryModelTest, AFirstStartShowsEveryItemAndTheFilterAndSeenItemsSurviveARestart) {
    Tests::TempDirectory data;
    {
        // The inner block destroys the first game before the second one opens the same directory.
        Tests::GameHarness game(data.Path().string());
        game.Boot();
        game.RunFrames(10);
        InventoryModel& inventory = Inventory(game);
        ASSERT_NE(inventory.data, nullptr) << "the repository's model is the one the context gives";
        // -1 means no filter, so every item shows.
        EXPECT_EQ(inventory.Filter(), -1);
        EXPECT_TRUE(inventory.data->inited->Value());
        inventory.SetFilter(4);
        // The question also records its answer: the first call for a pair gives true, and later
        // calls for the same pair give false.
        EXPECT_TRUE(inventory.IsUniqueItem(3, "Cap"));
        EXPECT_FALSE(inventory.IsUniqueItem(3, "Cap"));
        EXPECT_TRUE(inventory.IsUniqueItem(4, "Cap")) << "the pair counts, not the key alone";
        // Waits for the save to finish, since the game is destroyed at the end of this block.
        ASSERT_TRUE(game.SaveAndWait());
    }
    Tests::GameHarness game(data.Path().string());
    game.Boot();
    game.RunFrames(10);
    InventoryModel& inventory = Inventory(game);
    EXPECT_EQ(inventory.Filter(), 4) << "a later start keeps the saved filter";
    EXPECT_FALSE(inventory.IsUniqueItem(3, "Cap"));
    EXPECT_TRUE(inventory.IsUniqueItem(3, "Hat"));
}

TEST(InventoryModelTest, TheTrashListsMarkedItemsAndCanRecycleFollowsIt) {
    Tests::GameHarness game;
    game.Boot();
    game.RunFrames(10);
    Core::GameContext& ctx = *game.Host().Boot()->gameContext;
    PlayerRepository& players = *ctx.Find<PlayerRepository>();
    InventoryModel& inventory = Inventory(game);
    // All three share key, rarity, level and tier, so the checks below show that the trash tracks
    // the item itself and not its key.
    Items::ItemModel& a = players.CreateItem("New_Pistol", Rarity::Common, 1, 1, false);
    Items::ItemModel& b = players.CreateItem("New_Pistol", Rarity::Common, 1, 1, false);
    Items::ItemModel& worn = players.CreateItem("New_Pistol", Rarity::Common, 1, 1, false);
    players.EquipItem(worn);

    inventory.AddToTrash(a);
    inventory.AddToTrash(b);
    inventory.AddToTrash(a);
    EXPECT_EQ(inventory.itemsToRecycle.size(), 2u) << "marking twice lists once";
    // With a taken out, b is still listed, so recycling stays possible until b goes too.
    inventory.RemoveFromTrash(a);
    EXPECT_TRUE(inventory.canRecycle.Value());
    EXPECT_FALSE(a.inTrash);
    inventory.RemoveFromTrash(b);
    EXPECT_FALSE(inventory.canRecycle.Value());

    // b is marked before the bulk call, so it has to stay at the front and must not be listed
    // again.
    inventory.AddToTrash(b);
    inventory.AddAllUnequippedToTrash(*players.model);
    EXPECT_FALSE(worn.inTrash) << "an equipped item is never marked";
    EXPECT_EQ(inventory.itemsToRecycle.front(), &b) << "marking order kept";
    const size_t unequipped = inventory.itemsToRecycle.size();
    // A second bulk call finds everything marked already and adds nothing.
    inventory.AddAllUnequippedToTrash(*players.model);
    EXPECT_EQ(inventory.itemsToRecycle.size(), unequipped);
    inventory.ClearTrash();
    EXPECT_TRUE(inventory.itemsToRecycle.empty());
    EXPECT_FALSE(inventory.canRecycle.Value());
    EXPECT_FALSE(a.inTrash || b.inTrash);
}

TEST(InventoryModelTest, AModSlotSelectsItsFittedModElseTheBestOfItsTypeElseNone) {
    Tests::GameHarness game;
    game.Boot();
    game.RunFrames(10);
    Core::GameContext& ctx = *game.Host().Boot()->gameContext;
    PlayerRepository& players = *ctx.Find<PlayerRepository>();
    PlayerModel& player = *players.model;
    InventoryModel& inventory = Inventory(game);
    ASSERT_FALSE(player.weaponModSlotModels.empty());
    WeaponMods::WeaponModSlotModel& slot = *player.weaponModSlotModels.front();
    // The first case needs a player without a mod of the slot's type; with one, the selection
    // below would not be null.
    for (const auto& mod : player.weaponModModels)
        ASSERT_NE(mod->type, slot.type) << "a new player owns no mods";
    inventory.SetModType(ctx, slot, true);
    EXPECT_EQ(inventory.selectedModModel.Value(), nullptr);
    EXPECT_EQ(inventory.selectedSlotModel.Value(), &slot);

    WeaponMods::WeaponModModel* best = nullptr;
    WeaponMods::WeaponModModel* fitted = nullptr;
    for (std::string_view key : WeaponMods::WeaponModKeys::GetNames()) {
        // Each key gets one Common and one Epic mod. The first key whose type fits the slot
        // supplies both pointers.
        WeaponMods::WeaponModModel& common = players.CreateWeaponMod(key, Rarity::Common, 3);
        WeaponMods::WeaponModModel& epic = players.CreateWeaponMod(key, Rarity::Epic, 1);
        if (epic.type == slot.type && best == nullptr) {
            best = &epic;
            // The weaker mod is the one fitted later, so selecting it shows that a fitted mod wins
            // over a better loose one.
            fitted = &common;
        }
    }
    ASSERT_NE(best, nullptr);
    inventory.SetModType(ctx, slot, true);
    // Compares the rarity and not the pointer, because several keys may share the slot's type and
    // any of their Epic mods would do.
    EXPECT_EQ(inventory.selectedModModel.Value()->RarityValue(), static_cast<int32_t>(Rarity::Epic));
    player.EquipMod(*fitted);
    inventory.SetModType(ctx, slot, true);
    EXPECT_EQ(inventory.selectedModModel.Value(), fitted);
}

}  // namespace
}  // namespace Orvane::Features::Inventory
