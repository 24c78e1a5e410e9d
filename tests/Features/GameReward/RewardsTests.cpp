/*
 * Tests showing rewards, granting them and building them from configs. Showing queues process
 * records in two bins, one for single-reward windows and one for the list window, and a journal
 * subscribed to both records their common order. Granting changes resource amounts or the player's
 * item list, which the tests read directly without opening a window. The fixture registers items,
 * a companion and a player first, because rewards find their data in the context by key. Reward
 * lists are rented from a pool, so several tests also follow who owns a list and when it goes
 * back.
 */
#include "Features/GameReward/RewardsExtensions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Context/Bin.h"
#include "Core/Context/KeyBin.h"
#include "Core/Pools/ListPool.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Assets/AssetJson.h"
#include "Features/Companions/CompanionModel.h"
#include "Features/GameData/PlayerDataModel.h"
#include "Features/GameResources/ResourceData.h"
#include "Features/GameResources/ResourcesFixture.h"
#include "Features/GameReward/CompanionReward.h"
#include "Features/GameReward/ItemReward.h"
#include "Features/GameReward/Private/GrantRewardCommandRunner.h"
#include "Features/GameReward/RewardConfig.h"
#include "Features/Inventory/ItemAnalyticsUpdateData.h"
#include "Features/Inventory/PlayerRepository.h"
#include "Features/Items/ItemStaticData.h"
#include "Features/Notifications/UpdateNotificationCommand.h"
#include "Game/UI/RewardProcesses.h"

namespace Orvane::Features::GameReward {
namespace {

using GameResources::ResourceData;
using ::testing::HasSubstr;

// The order in which reward windows are queued, across both kinds.
class QueueJournal final : public Core::IOnBinAddElem<UI::RewardProcess>,
                           public Core::IOnBinAddElem<UI::RewardsProcess> {
public:
    // One line per queued record, such as "Reward Bat" for a single window or "Rewards of 4" for a
    // list of four.
    std::vector<std::string> entries;
    void OnBinAddElem(const UI::RewardProcess& process) override {
        entries.push_back("Reward " + process.reward->Key());
    }
    void OnBinAddElem(const UI::RewardsProcess& process) override {
        entries.push_back("Rewards of " + std::to_string(process.rewards->length));
    }
};

// Resources, two items ("Bat" and "Uzi"), a companion whose currency is "Companion1", and a player.
class RewardsTest : public ::testing::Test, public Tests::ResourcesFixture {
protected:
    void SetUp() override {
        items = {Item("Bat", "bat_icon", 3, 1), Item("Uzi", "uzi_icon", 4, 0)};
        // The bin stores pointers to the vector's elements. Both items are in place before this
        // loop, and adding more later could move them and leave the bin with dangling pointers.
        for (Items::ItemStaticData& item : items)
            Core::Add(ctx.GetKeyBin<Items::ItemStaticData*>(), Core::StringHash(item.key), &item);
        corvin.key = "Corvin";
        corvin.icon = "Corvin_1";
        corvin.rarity = Inventory::Rarity::Rare;
        corvin.currencyKey = "Companion1";
        companion.staticData = &corvin;  // rewards read only the designer data
        Core::Add(ctx.GetKeyBin<Companions::CompanionModel*>(), Core::StringHash("Corvin"), &companion);
        players.playerData = &player;
        players.Init(ctx);
        // The journal implements the listener interface once per process type, so each cast names
        // the base that belongs to the bin.
        Core::SubOnAdd(ctx.GetBin<UI::RewardProcess>(),
                       static_cast<Core::IOnBinAddElem<UI::RewardProcess>*>(&journal));
        Core::SubOnAdd(ctx.GetBin<UI::RewardsProcess>(),
                       static_cast<Core::IOnBinAddElem<UI::RewardsProcess>*>(&journal));
    }
    void TearDown() override {
        players.Dispose(ctx);
        // Process records may hold rented lists.
        Core::Dispose(ctx.GetBin<UI::RewardsProcess>());
        Core::Dispose(ctx.GetBin<UI::RewardProcess>());
    }

    static Items::ItemStaticData Item(std::string key, std::string icon, int32_t num, int32_t variance) {
        Items::ItemStaticData item;
        item.key = std::move(key);
        item.icon = std::move(icon);
        item.num = num;
        item.variance = variance;
        return item;
    }
    // A level 1 Rare item whose source is a world drop. Delay, force and the skip flag keep their
    // defaults, and tests that need other values set them on the returned copy.
    static ItemReward NewItem(std::string key, int32_t district) {
        ItemReward reward;
        reward.itemKey = std::move(key);
        reward.level = 1;
        reward.district = district;
        reward.rarity = Inventory::Rarity::Rare;
        reward.sourceKey = std::string(ItemSources::WORLD_DROP);
        return reward;
    }
    // The amount is counted in the companion's currency, "Companion1", not in companions.
    static CompanionReward Duplicates(double amount) {
        CompanionReward reward;
        reward.companionKey = "Corvin";
        reward.amount = amount;
        return reward;
    }
    // Rents a list and moves the rewards into it in order. The caller owns the result and either
    // hands it on by move or releases it to the pool itself.
    std::unique_ptr<RewardList> List(std::vector<Reward> rewards) {
        std::unique_ptr<RewardList> list = Core::ListPool<Reward>::Rent();
        for (Reward& reward : rewards)
            Core::Add(*list, std::move(reward));
        return list;
    }
    // Items are indexed in the order they were created. There is no bounds check, so tests assert
    // the length of the list before calling this.
    const Inventory::ItemDataModel& CreatedItem(int32_t i) { return *player.itemsData->values.data[i]; }

    std::vector<Items::ItemStaticData> items;
    Companions::CompanionStaticData corvin;
    Companions::CompanionModel companion;
    GameData::PlayerDataModel player;
    Inventory::PlayerRepository players;
    QueueJournal journal;
};

TEST_F(RewardsTest, AResourceRewardTakesItsIconAndAddsLoudlyOrSilently) {
    int changes = 0;
    auto change = repository.Subscribe([&] { ++changes; });
    // Resetting the counter after subscribing discards any call made by the subscription itself,
    // so only changes from the grants below are counted.
    changes = 0;
    ResourceData money("Money", 40.0);
    // Construct resolves the reward against the context; the icon checked next was never passed in
    // by the test.
    money.Construct(ctx);
    EXPECT_EQ(money.Icon(), "Bucks_icon");
    EXPECT_EQ(money.VisualName(), "Money");
    // Setting a rarity on a resource has no effect: it still reports Common.
    money.Rarity(Inventory::Rarity::Antique);
    EXPECT_EQ(money.Rarity(), Inventory::Rarity::Common);

    auto rewards = List({money, ResourceData("Wood", 2.0)});
    // Passing the list by reference leaves it usable for the second grant, while ApplySilent takes
    // it over. Money therefore goes from 0 to 40 to 80 and wood from 0 to 2 to 4, but only the
    // first round notifies, once per reward.
    Apply(*rewards, ctx);
    EXPECT_DOUBLE_EQ(Amount("Money"), 40.0);
    EXPECT_EQ(changes, 2);
    ApplySilent(std::move(rewards), ctx);
    EXPECT_DOUBLE_EQ(Amount("Money"), 80.0);
    EXPECT_DOUBLE_EQ(Amount("Wood"), 4.0);
    EXPECT_EQ(changes, 2) << "silently";
    change.Dispose();
}

TEST_F(RewardsTest, ShowingTwoNewItemsQueuesTheirWindowsThenTheListWindowAndGrantsNothing) {
    // Four rewards give two single windows: money is no item, and the second Bat repeats the same
    // item and district. The list window still counts all four and comes last.
    Show(List({NewItem("Bat", 1), ResourceData("Money", 5.0), NewItem("Uzi", 1), NewItem("Bat", 1)}), ctx);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"Reward Bat", "Reward Uzi", "Rewards of 4"}));
    EXPECT_EQ(player.itemsData->values.length, 0);
    EXPECT_DOUBLE_EQ(Amount("Money"), 0.0);

    // The same item of another district is another first.
    Show(NewItem("Bat", 2), ctx);
    EXPECT_EQ(journal.entries.back(), "Rewards of 1");
    EXPECT_EQ(journal.entries[journal.entries.size() - 2], "Reward Bat");
}

TEST_F(RewardsTest, AnItemShownWithoutItsWindowIsStillNoLongerTheFirstOfItsKind) {
    ItemReward quiet = NewItem("Uzi", 3);
    // The flag suppresses the window but not the bookkeeping, so this call uses up the first time
    // for Uzi in district 3.
    quiet.SkipUniqueShowing = true;
    quiet.ShowIfUnique(ctx);
    EXPECT_TRUE(journal.entries.empty());
    // Same item and district with the flag unset; it stays quiet only because the call above
    // already counted.
    NewItem("Uzi", 3).ShowIfUnique(ctx);
    EXPECT_TRUE(journal.entries.empty());
    // Uzi was registered with num 4 and variance 0; together with district 3 the expected number
    // is 30400.
    EXPECT_EQ(ItemReward::GetNum(ctx, 3, "Uzi"), 30400);
}

TEST_F(RewardsTest, ApplyingAnItemPresentsCreatesBadgesAndRecordsItSilentlyOnlyCreatesIt) {
    ItemReward bat = NewItem("Bat", 0);
    // Delay and force are set to recognisable values to show that they travel from the reward into
    // the queued record.
    bat.presentDelay = 1.5f;
    bat.force = true;
    bat.Apply(ctx);
    ASSERT_EQ(journal.entries, (std::vector<std::string>{"Reward Bat"}));
    // This refers to an element inside the bin's own array, so it is read before anything else can
    // be queued.
    const UI::RewardProcess& window = ctx.GetBin<UI::RewardProcess>().elems.data[0];
    EXPECT_TRUE(window.force);
    EXPECT_EQ(window.presentDelay, 1.5f);
    ASSERT_EQ(player.itemsData->values.length, 1);
    EXPECT_EQ(CreatedItem(0).key->Value(), "Bat");
    EXPECT_EQ(CreatedItem(0).tier->Value(), 0) << "Apply passes the district as it is";
    EXPECT_EQ(CreatedItem(0).rarity->Value(), static_cast<int32_t>(Inventory::Rarity::Rare));
    EXPECT_TRUE(CreatedItem(0).newItem->Value());
    ASSERT_EQ(ctx.GetBin<Notifications::UpdateNotificationCommand>().elems.length, 1);
    EXPECT_EQ(ctx.GetBin<Notifications::UpdateNotificationCommand>().elems.data[0].key, 2);
    ASSERT_EQ(ctx.GetBin<Inventory::ItemAnalyticsUpdateData>().elems.length, 1);
    // The source is the key that NewItem put on the reward, passed through to the analytics
    // record.
    EXPECT_EQ(ctx.GetBin<Inventory::ItemAnalyticsUpdateData>().elems.data[0].source, "world_drop");

    NewItem("Uzi", 0).ApplySilent(ctx);
    ASSERT_EQ(player.itemsData->values.length, 2);
    // Both items have district 0. Apply stored tier 0 for the first, whereas the silent form
    // raises the second to the minimum tier district.
    EXPECT_EQ(CreatedItem(1).tier->Value(), ItemReward::MIN_TIER_DISTRICT);
    // The counts are unchanged from the first item: the silent form queues neither a window nor a
    // notification.
    EXPECT_EQ(journal.entries.size(), 1u);
    EXPECT_EQ(ctx.GetBin<Notifications::UpdateNotificationCommand>().elems.length, 1);

    // No item is registered under "Sword", and Construct reports the missing data by throwing
    // instead of leaving the reward half filled.
    ItemReward unknown = NewItem("Sword", 1);
    EXPECT_THROW(unknown.Construct(ctx), std::out_of_range);
}

TEST_F(RewardsTest, ACompanionRewardAddsItsCurrencyAndShowsOnlyTheFirstTime) {
    CompanionReward reward = Duplicates(2.0);
    reward.Construct(ctx);
    EXPECT_EQ(reward.Icon(), "Corvin_1");
    EXPECT_EQ(reward.Rarity(), Inventory::Rarity::Rare);
    reward.ShowIfUnique(ctx);
    // The amount differs but the companion is the same, so no second window is queued. Uniqueness
    // goes by companion, not by amount.
    Duplicates(1.0).ShowIfUnique(ctx);
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"Reward Corvin"}));

    int changes = 0;
    auto change = repository.Subscribe([&] { ++changes; });
    changes = 0;
    reward.Apply(ctx);
    reward.ApplySilent(ctx);
    // Two grants of 2.0 make 4.0, which also shows that the two ShowIfUnique calls above added
    // nothing.
    EXPECT_DOUBLE_EQ(Amount("Companion1"), 4.0);
    EXPECT_EQ(changes, 2) << "the silent form tells the listeners too";
    change.Dispose();
}

TEST_F(RewardsTest, AGrantedRewardIsAppliedAtOnceAndShownOnlyWhileTheRunnerIsAwake) {
    GrantRewardCommandRunner runner;
    runner.OnAwake(ctx);
    Core::ExecuteImmediate(ctx, Game::GrantRewardCommand{{}, Reward(ResourceData("Money", 5.0))});
    EXPECT_DOUBLE_EQ(Amount("Money"), 5.0) << "granted before the call returns";
    // A single reward also passes through the list window. Money has no window of its own, so this
    // is the only entry.
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"Rewards of 1"}));

    // After Dispose the runner no longer handles the command: the amount stays at 5 instead of
    // reaching 10, and nothing more is shown.
    runner.Dispose();
    Core::ExecuteImmediate(ctx, Game::GrantRewardCommand{{}, Reward(ResourceData("Money", 5.0))});
    EXPECT_DOUBLE_EQ(Amount("Money"), 5.0);
    EXPECT_EQ(journal.entries.size(), 1u);
}

TEST_F(RewardsTest, AShownListGoesBackToThePoolOnceItsWindowIsDone) {
    auto shown = List({ResourceData("Money", 1.0)});
    // Counted after renting, so the list in use is not part of the idle number. It must stay equal
    // while the window is pending and rise by exactly one once the record is cleared.
    const int32_t idle = Core::ListPool<Reward>::pool().cachedObjects.length;
    ShowWithDelay(std::move(shown), ctx, 0.75f);
    const UI::RewardsProcess& window = ctx.GetBin<UI::RewardsProcess>().elems.data[0];
    EXPECT_TRUE(window.withRelease);
    EXPECT_EQ(window.presentDelay, 0.75f);
    EXPECT_EQ(Core::ListPool<Reward>::pool().cachedObjects.length, idle);
    Core::Clear(ctx.GetBin<UI::RewardsProcess>());
    EXPECT_EQ(Core::ListPool<Reward>::pool().cachedObjects.length, idle + 1);

    // A list shown by reference stays the sender's.
    auto kept = List({ResourceData("Money", 1.0)});
    // With a reference the record points at the very same list and is not marked for release.
    // Clearing the bin leaves its one reward in place, and the test has to release the list
    // itself.
    Show(*kept, ctx);
    EXPECT_FALSE(ctx.GetBin<UI::RewardsProcess>().elems.data[0].withRelease);
    EXPECT_EQ(ctx.GetBin<UI::RewardsProcess>().elems.data[0].rewards.get(), kept.get());
    Core::Clear(ctx.GetBin<UI::RewardsProcess>());
    EXPECT_EQ(kept->length, 1);
    Core::ListPool<Reward>::Release(std::move(kept));
}

TEST_F(RewardsTest, ConfigsBuildResourcesAndItemsAndAConfigOfNoTypeAddsNothing) {
    // Type is left unset, and the config still builds a resource, since that is the default.
    RewardConfig resource;
    resource.CurrencyKey = "Hard";
    resource.Amount = 5.0;
    resource.Icon = "Gem_icon";
    RewardConfig item;
    item.Type = RewardType::Item;
    item.ItemKey = "Bat";
    item.ItemDistrict = 2;
    item.ItemLevel = 3;
    item.Rarity = Inventory::Rarity::Legendary;
    // A copy of the working resource that differs only in its type, so the type alone must be what
    // keeps it from adding anything.
    RewardConfig none = resource;
    none.Type = RewardType::None;

    auto rewards = Core::ListPool<Reward>::Rent();
    EXPECT_TRUE(resource.AddTo(*rewards));
    EXPECT_FALSE(none.AddTo(*rewards));
    EXPECT_TRUE(item.AddTo(*rewards));
    EXPECT_FALSE(none.Build());
    ASSERT_EQ(rewards->length, 2);
    // The item sits at index 1 directly after the resource, because the config of no type between
    // them left no empty slot.
    const auto* built = dynamic_cast<const ItemReward*>(rewards->data[1].get());
    ASSERT_NE(built, nullptr);
    // The config sets no delay; 2.0 is what building an item from a config supplies. Tier 2 below
    // comes from ItemDistrict.
    EXPECT_EQ(built->presentDelay, 2.0f);
    EXPECT_EQ(built->level, 3);
    EXPECT_EQ(built->Tier(), 2);
    EXPECT_EQ(built->Rarity(), Inventory::Rarity::Legendary);
    EXPECT_FALSE(built->force);

    // The list holds rewards only: applying it after a config of no type went by works.
    Apply(std::move(rewards), ctx);
    EXPECT_DOUBLE_EQ(Amount("Hard"), 5.0);
    EXPECT_EQ(player.itemsData->values.length, 1);
}

TEST(RewardConfigReadTest, ReadsItsFieldsAndRefusesAConfigOfNoTypeNamingTheAsset) {
    // Parses the text under a made-up asset name, so that an error can name its file, and reads
    // the first entry of "rewards".
    const auto read = [](std::string_view text) {
        const auto document = Engine::AssetDocument::Parse(text, "Features/Drops.json");
        return RewardConfig::Read(document.Root().Array("rewards").At(0));
    };
    const RewardConfig item = read(
        R"({"rewards": [{"Type": "Item", "ItemKey": "Bat", "Rarity": "Epic", "ItemDistrict": 2, "Amount": 1}]})");
    EXPECT_EQ(item.Type, RewardType::Item);
    EXPECT_EQ(item.Rarity, Inventory::Rarity::Epic);
    EXPECT_EQ(item.ItemDistrict, 2);
    EXPECT_EQ(read(R"({"rewards": [{"CurrencyKey": "Money", "Amount": 10}]})").Type, RewardType::Resource)
        << "a resource unless given";
    try {
        // Reading is stricter than AddTo: there a config of no type just returns false, here it
        // throws even though a currency is given. The error names both the file and the path of
        // the field, including the index.
        read(R"({"rewards": [{"Type": "None", "CurrencyKey": "Money"}]})");
        FAIL() << "a config of no type was read";
    } catch (const Engine::AssetError& error) {
        EXPECT_EQ(error.File(), "Features/Drops.json");
        EXPECT_THAT(error.what(), HasSubstr("rewards[0].Type"));
    }
}

}  // namespace
}  // namespace Orvane::Features::GameReward
