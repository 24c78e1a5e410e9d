/*
 * Drives the workshop inside a fully booted game: mods are given to the player, selected in the
 * workshop's model and merged three at a time into one of the next rarity. The tests then read the
 * results from the player's mods and the token balance, since a merge changes both. Further tests
 * cover which mods stay selectable, the order of the grid, the price of the unlock and the bars
 * the workshop shows. Booting must come first, because the repositories are looked up in the
 * booted context.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Context/GameContext.h"
#include "Features/GameResources/ResourceRepositoryExtension.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/Inventory/PlayerModel.h"
#include "Features/Inventory/PlayerRepository.h"
#include "Features/WeaponMods/WeaponModModel.h"
#include "Features/Workshop/Private/WorkshopCore.h"
#include "Features/Workshop/Private/WorkshopPresenter.h"
#include "Features/Workshop/WorkShopRepository.h"
#include "Support/BootedGame.h"
#include "Support/GameHarness.h"

namespace Orvane::Features::Workshop {
namespace {

using WeaponMods::WeaponModModel;

class WorkshopTest : public Tests::BootedGame {
protected:
    void SetUp() override {
        BootedGame::SetUp();
        players = ctx->Find<Inventory::PlayerRepository>();
        workshop = ctx->Find<WorkShopRepository>()->model.get();
        // A fatal failure in SetUp makes the framework skip the test body, so the tests may use
        // workshop without checking it.
        ASSERT_NE(workshop, nullptr);
    }

    // The rarity is cast without a range check, so callers have to pass the number of an existing
    // one.
    WeaponModModel& Give(const char* key, int32_t rarity, int32_t level = 1) {
        return players->CreateWeaponMod(key, static_cast<Game::Rarity>(rarity), level);
    }
    // Filters the player's mods by key and rarity, in the order the player holds them. The
    // pointers are borrowed from the player's model, so ask again after a merge instead of reusing
    // an older result.
    std::vector<WeaponModModel*> Owned(const std::string& key, int32_t rarity) const {
        std::vector<WeaponModModel*> found;
        for (const auto& mod : players->model->weaponModModels)
            if (mod->Key() == key && mod->RarityValue() == rarity)
                found.push_back(mod.get());
        return found;
    }
    double Tokens() { return GameResources::ResourcesRepository::Of(*ctx).ModelOf("HeistToken").Amount(); }

    Inventory::PlayerRepository* players = nullptr;
    WorkshopModel* workshop = nullptr;
};

TEST_F(WorkshopTest, ThreeScopesMergeIntoTheNextRarityAtTheKeptLevelAndRefundTheOtherTwo) {
    WeaponModModel& a = Give("Scope_1", 2, 1);
    WeaponModModel& b = Give("Scope_1", 2, 5);
    WeaponModModel& c = Give("Scope_1", 2, 5);
    // Has to be read before the merge, which takes the three mods from the player; a, b and c must
    // not be used after it. At level one a has nothing to refund, so the sum comes from b.
    const double refund = a.GetSellCost() + b.GetSellCost();
    ASSERT_GT(refund, 0.0);
    const double before = Tokens();
    // The lowest level goes in first, which shows that the result takes the highest level, 5, and
    // not that of the first mod chosen.
    workshop->AddToSelected(*ctx, a);
    workshop->AddToSelected(*ctx, b);
    workshop->AddToSelected(*ctx, c);
    ASSERT_TRUE(workshop->canMerge.Value());

    workshop->Merge(*ctx);

    EXPECT_TRUE(Owned("Scope_1", 2).empty());
    const std::vector<WeaponModModel*> merged = Owned("Scope_1", 3);
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged[0]->Level(), 5);
    EXPECT_FALSE(merged[0]->equipped);
    // Only two of the three are paid back: what was spent on the third lives on in the level of
    // the result.
    EXPECT_DOUBLE_EQ(Tokens(), before + refund);
    EXPECT_FALSE(workshop->canMerge.Value());
    EXPECT_TRUE(workshop->selectedItems.empty());
}

TEST_F(WorkshopTest, LevelOneModsRefundNothingAndAFittedOneKeepsTheResultFitted) {
    WeaponModModel& fitted = Give("Silencer_1", 1);
    players->EquipWeaponMod(fitted);
    ASSERT_TRUE(fitted.equipped);
    WeaponModModel& b = Give("Silencer_1", 1);
    WeaponModModel& c = Give("Silencer_1", 1);
    const double before = Tokens();
    workshop->AddToSelected(*ctx, b);
    // The fitted mod is added second, so the result stays fitted wherever in the selection the
    // fitted one stood.
    workshop->AddToSelected(*ctx, fitted);
    workshop->AddToSelected(*ctx, c);

    workshop->Merge(*ctx);

    const std::vector<WeaponModModel*> merged = Owned("Silencer_1", 2);
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged[0]->Level(), 1);
    EXPECT_TRUE(merged[0]->equipped);
    // Three mods at level one have had no upgrades, so the merge must leave the balance as it was.
    EXPECT_DOUBLE_EQ(Tokens(), before);
}

TEST_F(WorkshopTest, OneChosenLeavesOnlyItsKeyAndRarityEnabledAndRemovingTheFirstClearsTheRecipe) {
    WeaponModModel& first = Give("Magazine_1", 1);
    WeaponModModel& same = Give("Magazine_1", 1);
    WeaponModModel& otherRarity = Give("Magazine_1", 2);
    WeaponModModel& otherKey = Give("Scope_1", 1);
    workshop->AddToSelected(*ctx, first);
    EXPECT_FALSE(same.disabled.Value());
    EXPECT_TRUE(otherRarity.disabled.Value());
    EXPECT_TRUE(otherKey.disabled.Value());
    // A disabled mod is refused by the model itself: the selection still holds one entry
    // afterwards.
    workshop->AddToSelected(*ctx, otherKey);
    EXPECT_EQ(workshop->selectedItems.size(), 1u);

    workshop->AddToSelected(*ctx, same);
    workshop->RemoveFromSelected(*ctx, same);
    EXPECT_TRUE(workshop->recipeSlots[1]->showPreview.Value()) << "the freed slot previews again";
    // The first mod sets the key and rarity of the recipe. Without it the slots show no item and
    // the mods ruled out earlier become selectable again.
    workshop->RemoveFromSelected(*ctx, first);
    EXPECT_TRUE(workshop->selectedItems.empty());
    for (const auto& slot : workshop->recipeSlots)
        EXPECT_FALSE(slot->showItem.Value());
    for (const WeaponModModel* mod : {&first, &same, &otherRarity, &otherKey})
        EXPECT_FALSE(mod->disabled.Value());
}

TEST_F(WorkshopTest, TheGridPutsLargerGroupsFirstThenHigherRarityAndLeavesOutTheTopRarity) {
    // Braced initialisers run from left to right, so the indexes below follow this order. Scope_1
    // forms a group of three (0, 2, 4), Silencer_1 one of two (3, 6), and Magazine_1 of rarity 3
    // stands alone (1).
    std::vector<WeaponModModel*> mods{&Give("Scope_1", 1),    &Give("Magazine_1", 3), &Give("Scope_1", 1),
                                      &Give("Silencer_1", 2), &Give("Scope_1", 1),    &Give("Magazine_1", 7),
                                      &Give("Silencer_1", 2)};
    // The 7 is the top rarity: mods[5] has it and is left out, as there is no next rarity to merge
    // into.
    const std::vector<WeaponModModel*> order = WorkshopGridOrder(mods, 7);
    const std::vector<WeaponModModel*> expected{mods[0], mods[2], mods[4], mods[3], mods[6], mods[1]};
    EXPECT_EQ(order, expected);
}

TEST_F(WorkshopTest, TheUnlockCostsTwoHundredHeistTokens) {
    auto& resources = GameResources::ResourcesRepository::Of(*ctx);
    // The first attempt comes before any tokens are added and must leave the workshop locked.
    workshop->TryUnlock(*ctx, false);
    EXPECT_FALSE(workshop->IsUnlocked());
    GameResources::Add(resources, {"HeistToken", 200.0});
    workshop->TryUnlock(*ctx, false);
    EXPECT_TRUE(workshop->IsUnlocked());
    // The balance ends at exactly 0, which also relies on the player starting without tokens.
    EXPECT_DOUBLE_EQ(Tokens(), 0.0);
}

TEST_F(WorkshopTest, TheWorkshopOffersItsUnlockBarOnScreenWhileLockedAndItsActionBarOnceOpen) {
    ASSERT_EQ(ctx->GetBin<WorkshopCore*>().elems.length, 1);
    WorkshopCore* core = ctx->GetBin<WorkshopCore*>().elems.data[0];
    ASSERT_NE(core, nullptr);
    core->OnScreen(*ctx);
    ASSERT_NE(core->unlockBar, nullptr);
    // Leaving the screen has to clear the pointer, so that the next OnScreen can offer the bar
    // afresh.
    core->OffScreen(*ctx);
    EXPECT_EQ(core->unlockBar, nullptr);
    core->OnScreen(*ctx);
    GameResources::Add(GameResources::ResourcesRepository::Of(*ctx), {"HeistToken", 200.0});
    // Unlocking while on screen must remove the unlock bar at once, without waiting for OffScreen.
    core->model->TryUnlock(*ctx, false);
    EXPECT_EQ(core->unlockBar, nullptr);
    core->OnActionZoneEnter(*ctx);
    EXPECT_NE(core->buildingBar, nullptr);
    core->OnActionZoneExit(*ctx);
    EXPECT_EQ(core->buildingBar, nullptr);
}

}  // namespace
}  // namespace Orvane::Features::Workshop
