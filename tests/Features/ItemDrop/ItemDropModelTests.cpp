/*
 * Checks when a kill yields a drop, from one source's rules up to the whole collecting step.
 * Source binds a model to its own config, record and balance, so the single-source tests need no
 * booted game: they set fields, pass a fixed time and draw, then read the record back. The
 * district table is checked with scripted draws in place of random ones. ItemDropRunnerTest boots
 * the game and sends kills through ItemDropCommandRunner::Collect, then looks at the returned
 * rewards or at the loot case. Those tests flip switches reached through CheatVariables::Current()
 * and turn the drop switch and the multiplier back once Collect has returned.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Context/GameContext.h"
#include "Features/GameReward/ItemReward.h"
#include "Features/GunSmith/GunSmithRepository.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/ItemDrop/ItemDropCommand.h"
#include "Features/ItemDrop/ItemDropModel.h"
#include "Features/ItemDrop/ItemDropRepository.h"
#include "Features/LootCase/LootCaseRepository.h"
#include "Features/ResourceDrops/ResourceDropSubsystems.h"
#include "Game/CheatVariables.h"
#include "Support/GameHarness.h"

using namespace Orvane;
using namespace Orvane::Features::ItemDrop;

namespace {

// Every timestamp in the single-source tests is an offset from this value, so only differences
// matter. It is large enough for "some time ago" to stay positive.
constexpr int64_t Now = 1'000'000;

// A source over its own record, the draws given.
struct Source {
    ItemsDropConfig config;
    ItemDropDataModel record;
    ItemDropBalance balance;
    // The model is handed the addresses of the three members above, so a copied or moved Source
    // would hold a model still pointing into the old object. Use it in place, as the tests do.
    ItemDropModel model;
    Core::GameContext ctx;

    // Starts unlocked with one ItemToken as its drop, so a test for any other rule need not open
    // the source first. The drop config has to be built before it is moved into config, which owns
    // it from then on.
    Source() {
        auto drop = std::make_unique<ResourceDropConfig>();
        drop->resourceData = Features::GameResources::ResourceData("ItemToken", 1);
        config.dropConfig = std::move(drop);
        record.isUnlocked->Value(true);
        model.Init(&record, &config, &balance);
    }
    // The draw is constant: however many times ShouldDrop asks for one, it gets the same number,
    // so a case depends on its value and not on how many draws are taken.
    bool Drops(float draw, bool isBoss = false, int32_t district = 1) {
        return ShouldDrop(model, ctx, district, isBoss, Now, [draw] { return draw; });
    }
};

// A list of draws handed out in turn.
Draw Draws(std::vector<float> values) {
    // The position sits behind a shared pointer because the lambda's call operator is const and
    // could not advance a plain captured counter; copies of the draw also share it. Once the list
    // runs out the last value repeats, so {0.5f} answers 0.5 for all ten tiers of a row. The list
    // must hold at least one value, since the index is clamped to size minus one.
    auto next = std::make_shared<std::size_t>(0);
    return [values = std::move(values), next] { return values[std::min((*next)++, values.size() - 1)]; };
}

// Each case changes only what its rule needs, and the rest comes from the defaults below: an open,
// uncapped source that is not timed, with a 50 percent chance and a draw of 0. As a draw of 0 is
// the luckiest one, a refusal with it comes from the rule and not from the roll.
TEST(ItemDropSource, TheDropDecisionFollowsLocksBossesTimeChargesAndCaps) {
    struct Case {
        const char* name;
        bool locked = false, forBoss = false, items = false, byTime = false;
        int32_t itemCap = -1, amount = 0, charges = 0;
        float chance = 50, cooldown = 100;
        int64_t sinceLastDrop = 0;
        float draw = 0;
        bool isBoss = false;
        int32_t district = 1;
        bool drops = false;
    };
    // The two bounds differ: a timed source refuses a draw equal to its chance (0.5 against 50
    // percent), while an untimed one accepts it. The cap scales the chance by the room left, so 5
    // of 10 turns 50 percent into 0.25. For a boss the draw counts fourfold: 0.25 becomes 1.0 and
    // still meets a chance of 100 percent, 0.26 becomes 1.04 and misses.
    const Case cases[] = {
        {.name = "locked", .locked = true, .chance = 100, .drops = false},
        {.name = "a negative district", .chance = 100, .district = -1, .drops = false},
        {.name = "boss-only for an ordinary kill", .forBoss = true, .chance = 100, .drops = false},
        {.name = "boss-only for a boss",
         .forBoss = true,
         .chance = 100,
         .draw = 0.25f,
         .isBoss = true,
         .drops = true},
        {.name = "an item source for an ordinary kill",
         .items = true,
         .chance = 0,
         .draw = 0.99f,
         .drops = true},
        {.name = "an item source for a boss", .items = true, .chance = 100, .isBoss = true, .drops = false},
        {.name = "timed, a cooldown ago: the whole chance",
         .byTime = true,
         .sinceLastDrop = 100,
         .draw = 0.49f,
         .drops = true},
        {.name = "timed, a cooldown ago, a draw at the chance",
         .byTime = true,
         .sinceLastDrop = 100,
         .draw = 0.5f,
         .drops = false},
        {.name = "timed, half a cooldown ago: half the chance",
         .byTime = true,
         .sinceLastDrop = 50,
         .draw = 0.24f,
         .drops = true},
        {.name = "timed, half a cooldown ago, above half",
         .byTime = true,
         .sinceLastDrop = 50,
         .draw = 0.26f,
         .drops = false},
        {.name = "timed with a charge: whatever the draw",
         .byTime = true,
         .charges = 1,
         .draw = 0.99f,
         .drops = true},
        {.name = "capped at half: half the chance, bound included",
         .itemCap = 10,
         .amount = 5,
         .draw = 0.25f,
         .drops = true},
        {.name = "capped at half, above", .itemCap = 10, .amount = 5, .draw = 0.26f, .drops = false},
        {.name = "capped and full", .itemCap = 10, .amount = 10, .draw = 0.0001f, .drops = false},
        {.name = "a boss needs four times the draw",
         .itemCap = -1,
         .chance = 100,
         .draw = 0.26f,
         .isBoss = true,
         .drops = false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new source for each case, because a drop changes the amount, the charges and the last
        // drop time, which would leak into the next case.
        Source source;
        source.config.forBoss = c.forBoss;
        source.config.items = c.items;
        source.config.byTime = c.byTime;
        source.config.itemCap = c.itemCap;
        source.config.chance = c.chance;
        source.config.cooldown = c.cooldown;
        source.record.isUnlocked->Value(!c.locked);
        source.record.amount->Value(c.amount);
        source.record.charges->Value(c.charges);
        // Elapsed time is set by moving the last drop back. With a cooldown of 100, a value 50
        // back gives half of the 50 percent chance, so 0.24 drops and 0.26 does not.
        source.record.lastDrop->Value(Now - c.sinceLastDrop);
        EXPECT_EQ(source.Drops(c.draw, c.isBoss, c.district), c.drops);
        // A refusal must not use up the cap, and an item source is not counted even when it drops.
        // For both the amount has to stay as it was.
        if (c.items || !c.drops) {
            EXPECT_EQ(source.record.amount->Value(), c.amount)
                << "counted only on a drop of a counted source";
            continue;
        }
        EXPECT_EQ(source.record.amount->Value(), c.amount + 1);
        EXPECT_EQ(source.record.lastDrop->Value(), Now);
        // A drop spends one charge, so the case that starts with 1 ends at 0. The other counted
        // cases start at 0 and must not go negative.
        EXPECT_EQ(source.record.charges->Value(), std::max(0, c.charges - 1));
    }
}

TEST(ItemDropSource, ChargesRefillsAndEaseCurves) {
    Source source;
    source.config.byTime = true;
    source.config.cooldown = 60;
    source.config.refreshRate = 600;
    // 61 since the last drop exceeds the cooldown of 60, which earns the first charge. The next
    // refresh comes exactly 60 after this one and adds nothing, so the wait must be longer than
    // the cooldown.
    source.record.lastDrop->Value(Now - 61);
    RefreshCharges(source.model, Now);
    EXPECT_EQ(source.record.charges->Value(), 1);
    RefreshCharges(source.model, Now + 60);
    EXPECT_EQ(source.record.charges->Value(), 1) << "only once a whole cooldown has passed again";
    // Starts at the cap, which the check below shows to be 3. Even a gap of 1000, many cooldowns
    // long, must not push the count past it.
    source.record.charges->Value(source.balance.maxCharges);
    RefreshCharges(source.model, Now + 1000);
    EXPECT_EQ(source.record.charges->Value(), 3) << "never above the most charges";

    source.record.amount->Value(7);
    source.record.lastRefresh->Value(Now);
    // The same strict bound holds for the cap's refill: with a rate of 600, a gap of 600 is too
    // early and 601 is due. The refill then puts the amount from 7 back to 0, which gives a capped
    // source its full chance again.
    EXPECT_FALSE(NeedRefresh(source.model, Now + 600));
    ASSERT_TRUE(NeedRefresh(source.model, Now + 601));
    Refresh(source.model, Now + 601);
    EXPECT_EQ(source.record.amount->Value(), 0);

    EXPECT_FLOAT_EQ(GetChance(source.model, 0.5f), 0.5f);
    source.config.type = EaseType::InExpo;
    // InExpo is 2^(10(x - 1)), so 0.5 gives 2^-5 = 0.03125. The formula alone would give about
    // 0.001 at 0, so the exact zero expected next shows that this end is handled separately.
    EXPECT_FLOAT_EQ(GetChance(source.model, 0.5f), 0.03125f);
    EXPECT_FLOAT_EQ(GetChance(source.model, 0.0f), 0.0f);
    source.config.type = EaseType::Qubic;
    // An ease type without a curve is refused with an exception instead of falling back to the
    // plain chance.
    EXPECT_THROW(GetChance(source.model, 0.5f), std::invalid_argument);
}

TEST(ItemDropSource, ALockedSourceOpensOnItsQuestProgress) {
    Source source;
    source.record.isUnlocked->Value(false);
    // The source asks for a progress of 3. A report of 2 leaves it locked, and the following
    // report of 3 opens it.
    source.config.value = 3;
    source.model.AddProgress(2, source.ctx);
    EXPECT_FALSE(source.record.isUnlocked->Value());
    source.model.AddProgress(3, source.ctx);
    EXPECT_TRUE(source.record.isUnlocked->Value());
}

TEST(WorldItemDrop, TheDistrictTableIsRolledFromTheLastTierDown) {
    const std::vector<DropRarityChance> table = WorldItemDropConfig::NewDistrictsDropChances();
    // The table is indexed by district, 0 to 20, hence 21 rows. Rows differ in length, so a tier
    // index is only valid within its own row.
    ASSERT_EQ(table.size(), 21u);
    EXPECT_EQ(table[1].chances.size(), 10u);
    EXPECT_EQ(table[20].chances.size(), 13u);
    EXPECT_FLOAT_EQ(table[20].chances[12], 0.035f);
    struct Case {
        int32_t district;
        std::vector<float> draws;
        int32_t tierIndex;
    };
    // One draw is spent on each tier, starting at the highest index, and the first chance above
    // draw x 100 wins; -1 means no item. In the last row the ten draws meet indexes 9 down to 0,
    // so the seventh, 0.0003, lands on index 3 and 0.03 is below its 0.04. The comparison is
    // strict, which is why a zero chance loses even to a zero draw.
    const Case cases[] = {
        {1, {0.001f}, 1},  // 0.2 % beats 0.1
        {1, {0.01f}, 0},   // only the 3 % of index 0 beats 1
        {1, {0.5f}, -1},
        {0, {0.0f}, -1},  // district 0: all zero, nothing beats even a zero draw
        {4, {0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.0003f, 0.9f, 0.9f, 0.9f}, 3},  // 0.04 > 0.03 at index 3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.district);
        EXPECT_EQ(
            WorldItemDropConfig::RollTierIndex(table[static_cast<std::size_t>(c.district)], Draws(c.draws)),
            c.tierIndex);
    }
}

// The kill drops of the booted city with the shipped sources.
class ItemDropRunnerTest : public ::testing::Test {
protected:
    // The context is fetched only after a second of game time has run, and it belongs to the
    // booted game. A failed assertion here keeps the test body from running, so the tests can rely
    // on ctx.
    void SetUp() override {
        game.Boot();
        game.AdvanceSeconds(1.0);
        ctx = game.Host().Boot()->gameContext;
        ASSERT_NE(ctx->Find<ItemDropRepository>(), nullptr);
    }
    // Builds an ordinary kill that already carries 40 Money, so tests can tell the kill's own
    // reward from what Collect adds. Each command is made for one Collect call, which takes it
    // over.
    ItemDropCommand Kill(int32_t district) {
        ItemDropCommand command;
        command.drop = Features::ResourceDrops::ResourceDropCommand::RentDrop();
        Core::Add(*command.drop, Game::Reward(Features::GameResources::ResourceData("Money", 40)));
        command.district = district;
        return command;
    }

    Tests::GameHarness game;
    Core::GameContext* ctx = nullptr;
};

TEST_F(ItemDropRunnerTest, DistrictZeroNeverRollsAnItemUnlessTheDebugSwitchSaysSo) {
    // The rolls are random, but a district 0 row holds only zero chances, so fifty kills without
    // an item are certain and not just likely.
    for (int i = 0; i < 50; ++i) {
        const auto drop = ItemDropCommandRunner::Collect(Kill(0), *ctx);
        for (int32_t n = 0; n < drop.drop->length; ++n)
            EXPECT_EQ(dynamic_cast<Features::GameReward::ItemReward*>(drop.drop->data[n].get()), nullptr);
    }
    Game::CheatVariables::Current().alwaysDropWorldItems = true;
    Game::CheatVariables::Current().rarityItem = 2;
    const auto drop = ItemDropCommandRunner::Collect(Kill(0), *ctx);
    // Switched off before the assertions, because a failing ASSERT leaves the test at once and
    // would otherwise leave the switch on.
    Game::CheatVariables::Current().alwaysDropWorldItems = false;
    const Features::GameReward::ItemReward* item = nullptr;
    for (int32_t n = 0; n < drop.drop->length && item == nullptr; ++n)
        item = dynamic_cast<Features::GameReward::ItemReward*>(drop.drop->data[n].get());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->district, 3) << "tier index 2 makes an item of tier 3";
    EXPECT_EQ(item->sourceKey, "world_drop");
    // Which item comes out is random, so the test asks whether its key is among the smith's wares
    // that are unlocked by level, instead of expecting a fixed key.
    bool open = false;
    for (const auto& ware : ctx->Find<Features::GunSmith::GunSmithModel>()->GetAvailableWares(*ctx))
        open = open || (ware.key == item->itemKey && ware.unlockedByLevel);
    EXPECT_TRUE(open) << item->itemKey << " is not a ware the smith may hand out";
}

TEST_F(ItemDropRunnerTest, AMultiplierOfTwentyAddsTwentyRewardsPerSourceAndDropsAtOnce) {
    auto plain = ItemDropCommandRunner::Collect(Kill(3), *ctx);
    EXPECT_FALSE(plain.instantly);
    // The plain kill above was collected with the normal multiplier, so the change in instantly
    // can be put down to the settings made here.
    Game::CheatVariables::Current().resMult = 20;
    Game::CheatVariables::Current().alwaysDropWorldItems = true;
    auto drop = ItemDropCommandRunner::Collect(Kill(3), *ctx);
    Game::CheatVariables::Current().resMult = 1;
    Game::CheatVariables::Current().alwaysDropWorldItems = false;
    EXPECT_TRUE(drop.instantly);
    int32_t items = 0;
    for (int32_t n = 0; n < drop.drop->length; ++n)
        items += dynamic_cast<Features::GameReward::ItemReward*>(drop.drop->data[n].get()) != nullptr ? 1 : 0;
    EXPECT_EQ(items, 20) << "the item source drops for every kill, twenty times";
    EXPECT_EQ(drop.drop->data[0]->Key(), "Money") << "the kill's own drops come first";
}

// A loot case whose cooldown is over and whose chance is certain drops on a kill only while loot cases are
// switched on, the gun smith is open and the victim is no boss.
TEST_F(ItemDropRunnerTest, LootCasesDropOnlyWhenSwitchedOnForOrdinaryKillsAtAnOpenSmith) {
    auto* cases = ctx->Find<Features::LootCase::LootCaseRepository>();
    ASSERT_NE(cases, nullptr);
    Features::LootCase::LootCaseConfig config;
    config.key = "golden_loot_case";
    config.dropChance = 1.0f;
    Features::LootCase::LootCaseModel& lootCase = cases->CreateOrGet(config.key, config);
    // A fixed key replaces the random pick, so the outcome rests on the three conditions in the
    // table alone.
    lootCase.randomItemKey = [] { return std::string("New_Pistol"); };
    auto* smith = ctx->Find<Features::GunSmith::GunSmithModel>();
    // Each of the first three rows breaks exactly one condition while the other two hold; the last
    // meets them all. A check lost from the code therefore shows up in its own row.
    const struct {
        bool enabled;
        bool smithOpen;
        bool boss;
        bool drops;
    } rows[] = {{false, true, false, false}, {true, false, false, false}, {true, true, true, false},
                {true, true, false, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << "on " << row.enabled << ", open " << row.smithOpen << ", boss " << row.boss);
        cases->IsEnabled = row.enabled;
        smith->data->isUnlocked->Value(row.smithOpen);
        // Both values are put back for every row, so a refusal can come neither from an earlier
        // drop nor from a cooldown still running.
        lootCase.IsDropped = false;
        lootCase.SecondsToNextDrop.Value(0.0);
        ItemDropCommand kill = Kill(3);
        kill.isBoss = row.boss;
        ItemDropCommandRunner::Collect(std::move(kill), *ctx);
        EXPECT_EQ(lootCase.IsDropped, row.drops);
        EXPECT_EQ(lootCase.HasCachedRewards(), row.drops);
        // Collect leaves the rewards cached in the loot case, so the test has to hand the list
        // back to its pool itself.
        if (lootCase.CachedRewards != nullptr)
            Core::ListPool<Game::Reward>::Release(std::move(lootCase.CachedRewards));
    }
    cases->IsEnabled = false;
}

}  // namespace
