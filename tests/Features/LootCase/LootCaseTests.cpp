/*
 * Loot cases are tested here in two layers. The first tests call the pure calculations directly:
 * power to tier, and the preview shown on the bar. The others boot a whole game, create case
 * models through the repository and follow a case from its drop through the cached rewards and the
 * grant to the restarted timer. Reward lists come from a shared pool, so whoever holds one hands
 * it back when done.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Pools/ListPool.h"
#include "Engine/Random.h"
#include "Features/GameResources/ResourceData.h"
#include "Features/GameReward/ItemReward.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/Inventory/PlayerModel.h"
#include "Features/Inventory/PlayerRepository.h"
#include "Features/LootCase/LootCasePresenter.h"
#include "Features/LootCase/LootCaseRepository.h"
#include "Support/BootedGame.h"
#include "Support/GameHarness.h"

namespace Orvane::Features::LootCase {
namespace {

GameReward::Reward Item(int32_t tier) {
    GameReward::ItemReward item;
    item.itemKey = "New_Uzi";
    item.district = tier;
    return GameReward::Reward(std::move(item));
}

// Tier n stands for 3^(n-1). For 600 the distance to 729 is 129 and to 243 it is 357, hence tier
// 7. A power of 2.0 lies midway between 1 and 3 and takes the lower tier, while 2.1 is nearer 3
// and takes tier 2. The last case lies twice the largest int32 above 3^9 and ends at tier 1, not
// 10.
TEST(LootCaseTiers, APowerGoesToTheTierWhosePowerOfThreeIsNearestAndAHugeOneToTierOne) {
    struct Case {
        double power;
        int32_t tier;
    };
    // District 5, golden: 10 x 150 = 1500; a 40 percent roll is 600, nearer 3^6 = 729 than 3^5 = 243.
    for (const Case& c : {Case{LootCaseModel::ConvertCostAndRollToPower(40.0, 1500.0), 7}, Case{1.0, 1},
                          Case{2.0, 1}, Case{2.1, 2}, Case{19683.0, 10}, Case{19683.0 + 2147483647.0 * 2.0, 1}}) {
        EXPECT_EQ(LootCaseModel::SearchNearestTier(c.power), c.tier) << c.power;
    }
    EXPECT_DOUBLE_EQ(LootCaseBalance::CommonsPerMinute(5) * LootCaseBalance::GetCpmMultplier("golden_loot_case"), 1500.0);
    // The rate does not keep rising with the district: district 5 gives 10 per minute, district 11
    // only 1.
    EXPECT_DOUBLE_EQ(LootCaseBalance::CommonsPerMinute(11), 1.0);
}

TEST(LootCaseBar, TheBarPreviewsTheHighestTiersAndAnAndMoreItemPastThree) {
    std::unique_ptr<GameReward::RewardList> five = Core::ListPool<GameReward::Reward>::Rent();
    for (int32_t tier : {2, 5, 3, 5, 1})
        Core::Add(*five, Item(tier));
    const LootCaseBarPreview many = PreviewRewards(*five);
    // These are positions in the list, not tiers. The two tier 5 items sit at 1 and 3, and equal
    // tiers keep their list order.
    EXPECT_EQ(many.shown, (std::vector<int32_t>{1, 3}));
    EXPECT_TRUE(many.andMore);

    std::unique_ptr<GameReward::RewardList> three = Core::ListPool<GameReward::Reward>::Rent();
    Core::Add(*three, GameReward::Reward(GameResources::ResourceData("Money", 25.0)));
    Core::Add(*three, Item(2));
    Core::Add(*three, GameReward::Reward(GameResources::ResourceData("ItemToken", 5.0)));
    const LootCaseBarPreview few = PreviewRewards(*three);
    // With three rewards all are shown. The item at position 1 comes first, then the two resources
    // in the order they were added.
    EXPECT_EQ(few.shown, (std::vector<int32_t>{1, 0, 2}));
    EXPECT_FALSE(few.andMore);
    EXPECT_FLOAT_EQ(RewardPopUpDelay(2), 1.2f);
    // Moving the lists into Release gives up ownership, so neither may be used afterwards.
    Core::ListPool<GameReward::Reward>::Release(std::move(five));
    Core::ListPool<GameReward::Reward>::Release(std::move(three));
}

class LootCaseTest : public Tests::BootedGame {
protected:
    void SetUp() override {
        BootedGame::SetUp();
        repository = ctx->Find<LootCaseRepository>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // pointer unchecked.
        ASSERT_NE(repository, nullptr);
        config.key = "golden_loot_case";
    }

    LootCaseRepository* repository = nullptr;
    LootCaseConfig config;
};

// Since play creates no models, the tests below make their own with CreateOrGet.
TEST_F(LootCaseTest, LootCasesAreOffAndNoModelExistsInPlay) {
    EXPECT_FALSE(repository->IsEnabled);
    EXPECT_EQ(ctx->GetKeyBin<LootCaseModel*>().iteration.length, 0);
}

TEST_F(LootCaseTest, EveryRolledCaseHoldsAtMostEightItemsAndAtLeastTheTokenAndMoneyMinima) {
    LootCaseModel& lootCase = repository->CreateOrGet(config.key, config);
    // A fixed key replaces the random choice of item, so the loop can check each item's key while
    // counts and tiers still vary.
    lootCase.randomItemKey = [] { return std::string("New_Pistol"); };
    // Forty fixed seeds cover many different rolls and still give the same ones on each run.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        Engine::Random::InitState(seed);
        std::unique_ptr<GameReward::RewardList> rewards = lootCase.GenerateRewards(*ctx, 1500.0);
        // Tokens and money close every list, so two is the least length. The loop bound and the
        // indexes below subtract 2 and rely on it.
        ASSERT_GE(rewards->length, 2);
        int32_t items = 0;
        for (int32_t i = 0; i < rewards->length - 2; ++i) {
            auto* item = dynamic_cast<GameReward::ItemReward*>(rewards->data[i].get());
            ASSERT_NE(item, nullptr) << "items come first";
            EXPECT_EQ(item->itemKey, "New_Pistol");
            EXPECT_GE(item->Tier(), 1);
            ++items;
        }
        EXPECT_LE(items, 8);
        EXPECT_EQ(rewards->data[rewards->length - 2]->Key(), "ItemToken");
        EXPECT_GE(rewards->data[rewards->length - 2]->Amount(), LootCaseModel::MIN_TOKENS);
        EXPECT_EQ(rewards->data[rewards->length - 1]->Key(), "Money");
        EXPECT_GE(rewards->data[rewards->length - 1]->Amount(), LootCaseModel::MIN_MONEY);
        Core::ListPool<GameReward::Reward>::Release(std::move(rewards));
    }
}

TEST_F(LootCaseTest, ACaseIsGrantedOnceAndOnlyAGrantMarksItForRemoval) {
    LootCaseModel& lootCase = repository->CreateOrGet(config.key, config);
    lootCase.Drop(*ctx);
    ASSERT_TRUE(lootCase.IsDropped);
    ASSERT_TRUE(lootCase.HasCachedRewards());
    LootCasePresenter presenter;
    presenter.OpenWithParams(&lootCase);
    // The case has dropped and its rewards are rolled, but nothing has been paid out, so the
    // presenter must leave it in place.
    EXPECT_FALSE(presenter.RemoveCase());

    const std::size_t owned = ctx->Find<Inventory::PlayerRepository>()->model->itemModels.size();
    lootCase.GiveRewards(*ctx);
    EXPECT_TRUE(presenter.RemoveCase()) << "paid out: the case goes";
    EXPECT_FALSE(lootCase.HasCachedRewards());
    const std::size_t granted = ctx->Find<Inventory::PlayerRepository>()->model->itemModels.size();
    // Not strictly greater, because a roll may hold only tokens and money and add no item.
    EXPECT_GE(granted, owned);
    // The first grant emptied the cache, so a repeated call has nothing left to give.
    lootCase.GiveRewards(*ctx);
    EXPECT_EQ(ctx->Find<Inventory::PlayerRepository>()->model->itemModels.size(), granted) << "nothing twice";

    lootCase.FinishDrop(*ctx);
    EXPECT_FALSE(lootCase.IsDropped);
    EXPECT_DOUBLE_EQ(lootCase.SecondsToNextDrop.Value(), 120.0);
}

TEST_F(LootCaseTest, DropTimersStandStillWhileACaseLiesInTheWorldOrTheGunSmithIsClosed) {
    LootCaseConfig other = config;
    other.key = "silver_loot_case";
    LootCaseModel& golden = repository->CreateOrGet(config.key, config);
    LootCaseModel& silver = repository->CreateOrGet(other.key, other);
    // Starts both timers at 120 seconds, the value that the closed gun smith must leave unchanged.
    golden.UpdateDropTime();
    silver.UpdateDropTime();
    LootCaseTimerUpdateSystem::Tick({&golden, &silver}, false, 1.0f);
    EXPECT_DOUBLE_EQ(golden.SecondsToNextDrop.Value(), 120.0);
    LootCaseTimerUpdateSystem::Tick({&golden, &silver}, true, 5.0f);
    EXPECT_DOUBLE_EQ(golden.SecondsToNextDrop.Value(), 118.0) << "a long frame counts 2 s at most";
    // Only the golden case is marked as lying in the world, yet the silver timer is the one
    // checked: one dropped case holds up all the timers passed to Tick.
    golden.IsDropped = true;
    LootCaseTimerUpdateSystem::Tick({&golden, &silver}, true, 1.0f);
    EXPECT_DOUBLE_EQ(silver.SecondsToNextDrop.Value(), 118.0);
}

}  // namespace
}  // namespace Orvane::Features::LootCase
