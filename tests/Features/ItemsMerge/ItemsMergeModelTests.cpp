/*
 * Exercises item merging inside a booted game, where three items of one key and tier become one
 * item of the next tier. Tests give the player items by hand and then take one of three ways in:
 * an explicit list, MergeAll over everything owned, or the recipe that AddToSelected fills and
 * Merge consumes. They then check what is left through the player's model, since merged items are
 * gone and references to them must not be used. The last test covers paying for the unlock and its
 * analytics event.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/Pools/ListPool.h"
#include "Features/GameProperties/GamePropertiesRepository.h"
#include "Features/GameProperties/GamePropertyModel.h"
#include "Features/GameProperties/GamePropertyName.h"
#include "Features/GameResources/ResourceRepositoryExtension.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/Inventory/PlayerModel.h"
#include "Features/Inventory/PlayerRepository.h"
#include "Features/Items/ItemModel.h"
#include "Features/ItemsMerge/ItemsMergeRepository.h"
#include "Game/ItemDataModel.h"
#include "Game/UI/RewardProcesses.h"
#include "Support/BootedGame.h"
#include "Support/GameHarness.h"

namespace Orvane::Features::ItemsMerge {
namespace {

using Items::ItemModel;

// The booted game with its merge model; items are given by hand.
class ItemsMergeTest : public Tests::BootedGame {
protected:
    // The base SetUp boots the game and has to come first, because the lookups need its context. A
    // fatal failure here keeps the test body from running, so tests use merge without checking it.
    void SetUp() override {
        BootedGame::SetUp();
        players = ctx->Find<Inventory::PlayerRepository>();
        auto* repository = ctx->Find<ItemsMergeRepository>();
        ASSERT_NE(repository, nullptr);
        merge = repository->model.get();
        ASSERT_NE(merge, nullptr);
    }

    // Takes the tier before the level, while CreateItem wants the level first; swapping them would
    // compile and give the wrong item. The rarity passed is always Common, so only the tier
    // varies.
    ItemModel& Give(const char* key, int32_t tier, int32_t level = 1) {
        return players->CreateItem(key, Inventory::Rarity::Common, level, tier, false);
    }
    int32_t Count(const std::string& key, int32_t tier) const {
        int32_t n = 0;
        // A record without a key counts as having an empty one instead of failing. The comparison
        // and the tier test together choose between 1 and 0, as ?: binds more loosely than &&.
        for (const auto& item : players->model->itemModels)
            n += item->data->key->Value().value_or("") == key && item->Tier() == tier ? 1 : 0;
        return n;
    }
    // Copies the entries out so that the pooled list can go back at once. Must be called while the
    // item still exists, that is, before the merge.
    std::vector<GameResources::ResourceData> FullCost(ItemModel& item) {
        std::unique_ptr<GameResources::CostList> cost = item.GetFull(*ctx);
        std::vector<GameResources::ResourceData> entries(cost->data, cost->data + cost->length);
        Core::ListPool<GameResources::ResourceData>::Release(std::move(cost));
        return entries;
    }
    int32_t Merges() {
        return ctx->Get<GameProperties::GamePropertiesRepository>()
            ->Get(GameProperties::GamePropertiesVars::MergesCount)
            ->data->intValue->Value();
    }

    Inventory::PlayerRepository* players = nullptr;
    ItemsMergeModel* merge = nullptr;
};

TEST_F(ItemsMergeTest, ATripleKeepsItsHighestLevelAndRefundsTheUpgradesOfTheOtherTwo) {
    struct Case {
        std::vector<int32_t> levels;
        int32_t keptLevel;
        // Positions whose upgrades come back.
        std::vector<std::size_t> refunded;
    };
    // With 5, 5, 3 one five sets the level, and the other five and the three are refunded; both
    // fives cost the same, so the refund is equal whichever is kept. Three items at level 1 have
    // no upgrades and return nothing.
    for (const Case& c : {Case{{5, 5, 3}, 5, {0, 2}}, Case{{1, 1, 1}, 1, {}}, Case{{2, 7, 4}, 7, {0, 2}}}) {
        std::vector<ItemModel*> triple;
        std::vector<GameResources::ResourceData> expected;
        for (int32_t level : c.levels)
            triple.push_back(&Give("New_Uzi", 2, level));
        // Collected before the merge because the pointers in triple are dead afterwards.
        for (std::size_t at : c.refunded)
            for (const auto& entry : FullCost(*triple[at]))
                expected.push_back(entry);
        const int32_t mergesBefore = Merges();

        const MergeResultData result = merge->Merge(*players, *ctx, triple);

        ASSERT_TRUE(result.succeded);
        EXPECT_EQ(result.result.itemKey, "New_Uzi");
        EXPECT_EQ(result.result.level, c.keptLevel);
        EXPECT_EQ(result.result.Tier(), 3);
        EXPECT_TRUE(result.result.disableAutoShow);
        EXPECT_EQ(result.result.sourceKey, "merge");
        // Refunds are not summed by resource: the entries of each refunded item follow one another
        // in list order, so the same key can appear more than once.
        ASSERT_EQ(result.costReturn.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(result.costReturn[i].key, expected[i].key);
            EXPECT_DOUBLE_EQ(result.costReturn[i].value, expected[i].value);
        }
        EXPECT_EQ(result.elements.size(), 3u);
        EXPECT_EQ(Count("New_Uzi", 2), 0) << "the three are consumed";
        EXPECT_EQ(Merges(), mergesBefore + 1);
    }
}

TEST_F(ItemsMergeTest, AListOfAnyOtherSizeChangesNothing) {
    std::vector<ItemModel*> two{&Give("Hat", 1), &Give("Hat", 1)};
    // The refusal is reported through the result, and both hats are still there afterwards.
    EXPECT_FALSE(merge->Merge(*players, *ctx, two).succeded);
    EXPECT_EQ(Count("Hat", 1), 2);
}

TEST_F(ItemsMergeTest, MergeAllTakesTriplesInListOrderAndLeavesTheRestAndMaxTierItems) {
    for (int i = 0; i < 7; ++i)
        Give("Hat", 1);
    for (int i = 0; i < 3; ++i)
        Give("Cap", merge->MaxRarity());
    EXPECT_TRUE(merge->CanMergeAny(*ctx));

    // Seven hats make two triples with one left over, and the three caps are already at the top
    // tier. A result of exactly 2 also relies on the booted game's own items forming no triple.
    EXPECT_EQ(merge->MergeAll(*ctx), 2);

    EXPECT_EQ(Count("Hat", 1), 1);
    EXPECT_EQ(Count("Hat", 2), 2) << "items made by the pass are not merged again";
    EXPECT_EQ(Count("Cap", merge->MaxRarity()), 3);
    // One hat at tier 1 and two at tier 2 make no triple, so a second pass has nothing to do.
    EXPECT_FALSE(merge->CanMergeAny(*ctx));
    EXPECT_EQ(merge->MergeAll(*ctx), 0);
}

TEST_F(ItemsMergeTest, TenTriplesAreAllRewardedButTheAnimationShowsEighteenIcons) {
    for (int i = 0; i < 30; ++i)
        Give("Sneakers", 1);
    // Drops whatever was queued so far, so that the single process found below belongs to this
    // MergeAll.
    Core::Clear(ctx->GetBin<Game::UI::MergeRewardProcess>().elems);

    EXPECT_EQ(merge->MergeAll(*ctx), 10);

    EXPECT_EQ(Count("Sneakers", 2), 10);
    const auto& queued = ctx->GetBin<Game::UI::MergeRewardProcess>().elems;
    ASSERT_EQ(queued.length, 1);
    // Thirty items were consumed, but the one queued process lists 18 of them, as many as six
    // triples hold. The limit touches the display only: all ten new items were counted above.
    EXPECT_EQ(queued.data[0].elements.size(), 18u);
}

// The reference worn is dead after the pass, so the new weapon is found through the key in the
// slot. That key has to change to the new item's, or FindItem would return null.
TEST_F(ItemsMergeTest, MergeAllPutsAWornWeaponBackOnAsItsMergedSuccessor) {
    ItemModel& worn = Give("New_Uzi", 1);
    players->EquipItem(worn);
    Give("New_Uzi", 1);
    Give("New_Uzi", 1);

    ASSERT_EQ(merge->MergeAll(*ctx), 1);

    const std::string* weapon = players->model->GetWeaponKey();
    ASSERT_NE(weapon, nullptr);
    ItemModel* equipped = players->model->FindItem(*weapon);
    ASSERT_NE(equipped, nullptr) << "the slot names an item the player owns";
    EXPECT_EQ(equipped->Key(), "New_Uzi");
    EXPECT_EQ(equipped->Tier(), 2);
    EXPECT_TRUE(equipped->equipped);
    // Perks aimed at a weapon type depend on this field, so all worn items have to agree with the
    // new weapon and not keep a state from the moment the slot was empty.
    for (const auto& item : players->model->itemModels) {
        if (item->equipped) {
            EXPECT_EQ(item->equipperInfo.weaponType, equipped->equipperInfo.weaponType);
        }
    }
}

TEST_F(ItemsMergeTest, AHandMergeEquipsTheResultWhenItsSlotIsEmpty) {
    ItemModel& a = Give("Helmet", 1, 3);
    ItemModel& b = Give("Helmet", 1);
    ItemModel& c = Give("Helmet", 1);
    // The booted player may already wear a helmet. The slot is emptied first, because the case
    // tested is a result going into a free slot.
    if (Inventory::ItemSlotModel* slot = players->model->GetSlot(a.staticData->type); slot->IsEquipped())
        players->UnequipItem(players->model->GetItem(slot->ItemId()));
    merge->AddToSelected(*ctx, a);
    merge->AddToSelected(*ctx, b);
    merge->AddToSelected(*ctx, c);
    ASSERT_TRUE(merge->canMerge.Value());

    // This overload takes its items from the selection and, besides merging, equips the result and
    // clears the recipe.
    merge->Merge(*ctx);

    EXPECT_EQ(Count("Helmet", 1), 0);
    ASSERT_EQ(Count("Helmet", 2), 1);
    Inventory::ItemSlotModel* slot = players->model->GetSlot(Items::ItemType::Helmet);
    ASSERT_TRUE(slot->IsEquipped());
    // Level 3 comes from the first helmet; the other two were at level 1.
    EXPECT_EQ(players->model->GetItem(slot->ItemId()).Level(), 3);
    EXPECT_TRUE(merge->selectedItems.empty());
    EXPECT_FALSE(merge->canMerge.Value());
}

TEST_F(ItemsMergeTest, TheRecipeFillsFromMatchingItemsAndEmptiesWhenTheFirstLeaves) {
    ItemModel& first = Give("Gloves", 2, 4);
    ItemModel& second = Give("Gloves", 2);
    ItemModel& third = Give("Gloves", 2);
    ItemModel& otherTier = Give("Gloves", 3);
    ItemModel& otherKey = Give("Hat", 2);

    // The first item defines the recipe. The other two slots turn into previews, the output
    // already shows tier 2 + 1 = 3, and items of another key or tier are disabled.
    merge->AddToSelected(*ctx, first);
    EXPECT_TRUE(merge->recipeSlots[0]->showItem.Value());
    EXPECT_TRUE(merge->recipeSlots[1]->showPreview.Value());
    EXPECT_TRUE(merge->recipeSlots[2]->showPreview.Value());
    EXPECT_TRUE(merge->outputSlot->showItem.Value());
    EXPECT_EQ(merge->outputSlot->tier, 3);
    EXPECT_EQ(merge->maxLevel.Value(), 4);
    EXPECT_FALSE(second.disabled.Value());
    EXPECT_TRUE(otherTier.disabled.Value());
    EXPECT_TRUE(otherKey.disabled.Value());

    merge->AddToSelected(*ctx, otherKey);
    EXPECT_EQ(merge->selectedItems.size(), 1u) << "an item that fits no preview is ignored";

    merge->AddToSelected(*ctx, second);
    merge->AddToSelected(*ctx, third);
    EXPECT_TRUE(merge->canMerge.Value());
    // A full recipe does not free the items that never matched it.
    EXPECT_TRUE(otherTier.disabled.Value());

    // Taking out the second keeps the first and shows the preview again in the freed slot.
    merge->RemoveFromSelected(*ctx, second);
    EXPECT_FALSE(merge->canMerge.Value());
    EXPECT_EQ(merge->selectedItems.size(), 2u);
    EXPECT_FALSE(merge->recipeSlots[1]->showItem.Value());
    EXPECT_TRUE(merge->recipeSlots[1]->showPreview.Value());
    EXPECT_FALSE(second.markedForMerge);
    // The first item still defines the recipe, so the removed one matches and can be chosen again.
    EXPECT_FALSE(second.disabled.Value());

    // Taking out the first empties the whole recipe and frees every item.
    merge->AddToSelected(*ctx, second);
    // The recipe is full again at this point, so the removal has to clear two other filled slots
    // and not just previews.
    merge->RemoveFromSelected(*ctx, first);
    EXPECT_TRUE(merge->selectedItems.empty());
    for (const auto& slot : merge->recipeSlots) {
        EXPECT_FALSE(slot->showItem.Value());
        EXPECT_FALSE(slot->showPreview.Value());
    }
    EXPECT_FALSE(merge->outputSlot->showItem.Value());
    for (const ItemModel* item : {&first, &second, &third, &otherTier, &otherKey}) {
        EXPECT_FALSE(item->disabled.Value());
        EXPECT_FALSE(item->markedForMerge);
    }
}

TEST_F(ItemsMergeTest, TheUnlockCostsTwoHundredMoneyAndSendsTheSharedWorkshopEvent) {
    EXPECT_FALSE(merge->IsUnlocked());
    auto& resources = GameResources::ResourcesRepository::Of(*ctx);
    // Takes out exactly what the boot put in, so the first attempt meets an empty wallet whatever
    // the starting balance is.
    GameResources::Remove(resources, {"Money", resources.ModelOf("Money").Amount()});
    merge->TryUnlock(*ctx);
    EXPECT_FALSE(merge->IsUnlocked());

    GameResources::Add(resources, {"Money", 250.0});
    merge->TryUnlock(*ctx);
    EXPECT_TRUE(merge->IsUnlocked());
    EXPECT_DOUBLE_EQ(resources.ModelOf("Money").Amount(), 50.0);
    bool sent = false;
    for (const std::string& line : game->AnalyticsLines()) {
        const nlohmann::json event = nlohmann::json::parse(line);
        // The name is read with a fallback, while at() throws on a missing key; it is reached only
        // for Workshop events, thanks to the short-circuit. Searching the dumped parameters finds
        // the word at any depth.
        sent = sent || (event.value("name", "") == "Workshop" && event.at("parameters").dump().find("Unlocked") !=
                                                                     std::string::npos);
    }
    EXPECT_TRUE(sent);
}

}  // namespace
}  // namespace Orvane::Features::ItemsMerge
