/*
 * Runs cheats by their titles through the console of a booted game and checks what they changed.
 * Cheat sends the command and demands the success line; each test then reads the effect from the
 * repositories, the cheat variables or the resource amounts. A title that does not exist must end
 * in a ConsoleError.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Core/Context/GameContext.h"
#include "Engine/Console/Console.h"
#include "Features/ExpensiveTraining/ExpensiveTrainingRepository.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/GunStore/GunStoreRepository.h"
#include "Features/Heist/HeistData.h"
#include "Features/Heist/HeistRepository.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/Inventory/PlayerModel.h"
#include "Features/Inventory/PlayerRepository.h"
#include "Features/ItemsMerge/ItemsMergeRepository.h"
#include "Features/Laboratory/LaboratoryData.h"
#include "Features/Laboratory/LaboratoryRepository.h"
#include "Features/Workshop/WorkShopRepository.h"
#include "Game/CheatVariables.h"
#include "Game/ItemDataModel.h"
#include "Support/BootedGame.h"
#include "Support/GameHarness.h"

namespace Orvane::Features::InventoryCheats {
namespace {

class InventoryCheatsTest : public Tests::BootedGame {
protected:
    void SetUp() override {
        // The base class goes first, because it supplies the ctx used on the next line.
        BootedGame::SetUp();
        players = ctx->Find<Inventory::PlayerRepository>();
    }
    void Cheat(const std::string& title) {
        Engine::Console::Current().Execute("cheat " + title);
        // rfind with position 0 tries only the start of the text, so this is a starts-with test.
        // An unknown title throws in Execute and never gets this far.
        EXPECT_EQ(Engine::Console::Current().LastPrinted().rfind("cheat done: ", 0), 0u) << title;
    }

    Inventory::PlayerRepository* players = nullptr;
};

TEST_F(InventoryCheatsTest, EquipmentComesAsFifteenTierTwoLevelTwentyItemsNeitherWornNorNew) {
    // The player may already own items, so the count is taken first and the loop below starts at
    // the first new one.
    const std::size_t before = players->model->itemModels.size();
    Cheat("Create Equipment Items");
    const auto& items = players->model->itemModels;
    ASSERT_EQ(items.size(), before + 15);
    for (std::size_t i = before; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->Tier(), 2) << items[i]->Key();
        EXPECT_EQ(items[i]->Level(), 20) << items[i]->Key();
        EXPECT_FALSE(items[i]->equipped) << items[i]->Key();
        EXPECT_FALSE(items[i]->data->newItem->Value()) << items[i]->Key();
    }
}

TEST_F(InventoryCheatsTest, GodModeOnAndOffRestoresTheThreeSwitches) {
    Cheat("ENABLE GOD MODE");
    // A reference to the live variables, so the checks after the second command see the new values
    // without fetching them again.
    const Game::CheatVariables& cheats = Game::CheatVariables::Current();
    EXPECT_TRUE(cheats.playerInvul);
    EXPECT_FLOAT_EQ(cheats.playerDamageMultiplier, 1e8f);
    EXPECT_FLOAT_EQ(cheats.playerMoveSpeedMultiplier, 5.0f);
    Cheat("disable god mode");
    EXPECT_FALSE(cheats.playerInvul);
    EXPECT_FLOAT_EQ(cheats.playerDamageMultiplier, 1.0f);
    EXPECT_FLOAT_EQ(cheats.playerMoveSpeedMultiplier, 1.0f);
}

TEST_F(InventoryCheatsTest, TheQuestBuildingsOpenAndTheMergeBuildingIsOffered) {
    Cheat("Unlock quest buildings & dungeons");
    EXPECT_TRUE(ctx->Find<Heist::HeistRepository>()->data->unlocked->Value());
    EXPECT_TRUE(ctx->Find<Laboratory::LaboratoryRepository>()->data->isUnlocked->Value());
    EXPECT_TRUE(ctx->Find<Workshop::WorkShopRepository>()->model->IsUnlocked());
    // Available and unlocked are separate conditions: the gun store must end up with both, the
    // merge building with the first alone.
    const GunStore::GunStoreModel& store = *ctx->Find<GunStore::GunStoreRepository>()->model;
    EXPECT_TRUE(store.IsUnlocked());
    EXPECT_TRUE(store.IsAvailable());
    const ItemsMerge::ItemsMergeModel& merge = *ctx->Find<ItemsMerge::ItemsMergeRepository>()->model;
    EXPECT_TRUE(merge.IsAvailable());
    EXPECT_FALSE(merge.IsUnlocked()) << "the merge building is still bought";
    EXPECT_TRUE(ctx->Find<ExpensiveTraining::ExpensiveTrainingRepository>()->Model()->IsUnlocked());
}

TEST_F(InventoryCheatsTest, CurrenciesAreGivenAndTakenAndAnUnknownTitleIsRefused) {
    auto& resources = GameResources::ResourcesRepository::Of(*ctx);
    Cheat("Give all currencies 100");
    // At least 100 and not exactly 100, since the player may have held some before. Setting to 0
    // does not depend on the earlier balance, so it is checked exactly.
    EXPECT_GE(resources.ModelOf("ItemToken").Amount(), 100.0);
    Cheat("Set all currencies as 0");
    EXPECT_DOUBLE_EQ(resources.ModelOf("ItemToken").Amount(), 0.0);
    EXPECT_DOUBLE_EQ(resources.ModelOf("Money").Amount(), 0.0);
    // Calls Execute directly, because Cheat would go on to expect the success line.
    EXPECT_THROW(Engine::Console::Current().Execute("cheat Give everything"), Engine::ConsoleError);
}

}  // namespace
}  // namespace Orvane::Features::InventoryCheats
