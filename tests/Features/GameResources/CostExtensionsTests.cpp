/*
 * Tests what is done with a price, a list of resource keys and amounts: spelling it as text with
 * sprites, colouring it by what the player owns, merging two lists and paying. The lists come from
 * a pool and have to go back to it, either through TearDown, by an explicit release or by handing
 * the list over to a buying call. Stock is added to the fixture's repository, and the buying calls
 * reach it through the context.
 */
#include "Features/GameResources/CostExtensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Features/GameResources/ResourceRepositoryExtension.h"
#include "Features/GameResources/ResourcesFixture.h"

namespace Orvane::Features::GameResources {
namespace {

class CostExtensionsTest : public ::testing::Test, public Tests::ResourcesFixture {
protected:
    // Runs even when an assertion ends a test early, so a list kept in cost still returns to the
    // pool.
    void TearDown() override { Core::ListPool<ResourceData>::Release(std::move(cost)); }
    std::unique_ptr<CostList> cost;
};

TEST_F(CostExtensionsTest, PriceTagsSpellEveryEntryWithItsSprite) {
    cost = Cost({{"Money", 1500.0}, {"Wood", 0.0}, {"Hard", 25.0}});
    // In a list each entry ends with a space, the last one too, while the form for a single
    // resource below has none.
    EXPECT_EQ(ToStringCost(*cost, false).View(),
              "<sprite=\"Money\" index=0> 1.5K <sprite=\"Wood\" index=0> 0 <sprite=\"Hard\" index=0> 25 ");
    EXPECT_EQ(
        ToStringCost(*cost, true).View(),
        "<sprite=\"Money\" index=0> 1.5K \n<sprite=\"Wood\" index=0> 0 \n<sprite=\"Hard\" index=0> 25 \n");
    EXPECT_EQ(ToStringCost(ResourceData("Hard", 7.0)).View(), "<sprite=\"Hard\" index=0> 7");
    EXPECT_EQ(ToStringCost(CostList(), true).View(), "");
}

TEST_F(CostExtensionsTest, ColouredTagsLeaveOutZeroEntriesAndShowShortOnesInRed) {
    Add(repository, ResourceData("Money", 2000.0));
    Add(repository, ResourceData("Hard", 3.0));
    cost = Cost({{"Money", 1500.0}, {"Wood", 0.0}, {"Hard", 25.0}});
    // 2000 owned covers 1500 and is white, 3 does not cover 25 and is red, and Wood at 0 is left
    // out. With both flags on, the owned amount stands before the price.
    EXPECT_EQ(ToColoredCost(*cost, repository, false, false).View(),
              "<sprite=\"Money\" index=0> <color=white>1.5K</color> "
              "<sprite=\"Hard\" index=0> <color=#FF6666>25</color> ");
    EXPECT_EQ(ToColoredCost(*cost, repository, true, true).View(),
              "<sprite=\"Money\" index=0> <color=white>2K/1.5K</color> \n"
              "<sprite=\"Hard\" index=0> <color=#FF6666>3/25</color> \n");
    EXPECT_EQ(ToColoredCost(CostList(), repository, true, true).View(), "");
}

TEST_F(CostExtensionsTest, MergingAddsToEveryEqualKeyAndAppendsNewOnes) {
    cost = Cost({{"Money", 10.0}, {"Hard", 1.0}, {"Money", 5.0}});
    auto more = Cost({{"Money", 2.0}, {"Wood", 7.0}});
    Add(*cost, *more);
    std::vector<std::pair<std::string, double>> merged;
    for (const ResourceData& entry : *cost)
        merged.emplace_back(entry.key, entry.value);
    // Money is listed twice and each entry gets the 2, giving 12 and 7; the two are not folded
    // into one. Wood had no entry and goes to the end.
    EXPECT_EQ(merged, (std::vector<std::pair<std::string, double>>{
                          {"Money", 12.0}, {"Hard", 1.0}, {"Money", 7.0}, {"Wood", 7.0}}));
    // TearDown only knows cost, so this list is released here.
    Core::ListPool<ResourceData>::Release(std::move(more));
}

TEST_F(CostExtensionsTest, BuyingPaysOnlyACoveredPrice) {
    Add(repository, ResourceData("Wood", 10.0));
    cost = Cost({{"Wood", 4.0}});
    EXPECT_TRUE(CanBuy(*cost, ctx));
    EXPECT_TRUE(TryBuy(*cost, ctx, true));
    // 10 - 4 = 6 shows that CanBuy only asked; had it paid too, 2 would be left.
    EXPECT_DOUBLE_EQ(Amount("Wood"), 6.0);

    Core::Add(*cost, ResourceData("Money", 1.0));
    EXPECT_FALSE(CanBuy(*cost, ctx));
    // Not sold in the store and no window manager here: nothing opens, nothing is paid.
    EXPECT_FALSE(TryBuy(*cost, ctx, false));
    // The 6 Wood would cover the 4 asked, but the missing Money refuses the whole price, so no
    // part of it is taken.
    EXPECT_DOUBLE_EQ(Amount("Wood"), 6.0);

    // The releasing forms give the list back to the pool.
    auto last = Cost({{"Wood", 6.0}});
    // Counted after the list was taken from the pool, so that its return shows as exactly one
    // more.
    const int32_t idle = Core::ListPool<ResourceData>::pool().cachedObjects.length;
    EXPECT_TRUE(TryBuy(std::move(last), ctx, false));
    EXPECT_EQ(Core::ListPool<ResourceData>::pool().cachedObjects.length, idle + 1);
    // A price equal to the stock counts as covered and leaves nothing.
    EXPECT_DOUBLE_EQ(Amount("Wood"), 0.0);
}

}  // namespace
}  // namespace Orvane::Features::GameResources
