/*
 * Checks when the notification badges light up, using hand-built models in a bare context instead
 * of a booted game. The fixture supplies 100 Money, a gun smith, gyms, items and mail, and a badge
 * reads them when it is initialised, when something it listens to changes, or when it is told to
 * update. Table tests mostly make a new badge for each row and dispose it themselves, while badges
 * made through Started live until the fixture ends. The last tests cover the command runners,
 * which create, update and dispose badges kept by key, and the dot that mirrors a badge on a
 * button. Models have to outlive the badges and bins that point at them.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Context/KeyBin.h"
#include "Engine/Scene/GameObject.h"
#include "Features/BossesMap/BossesMapModel.h"
#include "Features/GameResources/ResourceRepositoryExtension.h"
#include "Features/GameResources/ResourcesFixture.h"
#include "Features/Inventory/InventoryModel.h"
#include "Features/Inventory/PlayerModel.h"
#include "Features/MailBox/MailBoxData.h"
#include "Features/MailBox/MailBoxModel.h"
#include "Features/Notifications/CreateGameNotificationsCommand.h"
#include "Features/Notifications/GameNotifications.h"
#include "Features/Notifications/NotificationBadgeView.h"
#include "Features/Notifications/Notifications.h"
#include "Features/Notifications/UpdateNotificationCommand.h"
#include "Features/Training/TrainingModel.h"
#include "Features/Training/TrainingRepository.h"
#include "Game/IGunSmithLevel.h"
#include "Game/IGymBadge.h"

namespace Orvane::Features::Notifications {
namespace {

using GameResources::ResourceData;

// The resources with 100 Money, and the models the badges read, empty.
class BadgesTest : public ::testing::Test, public Tests::ResourcesFixture {
protected:
    // The gym repository is pointed at the context's own bin, so a training added to that bin by
    // AddTraining is one the repository sees too. The repository and the gun smith are then
    // published under the interfaces through which the badges find them.
    BadgesTest() {
        GameResources::Add(repository, ResourceData("Money", 100.0));
        gyms.models = &ctx.GetKeyBin<Training::TrainingModel*>();
        gymBadge.Slot<Game::IGymBadge>(ctx, &gyms);
        gymBadge.Slot<Game::IGunSmithLevel>(ctx, &smith);
    }
    // Runs before the members and the base fixture are destroyed, so badges let go of the models
    // and resources while these still exist.
    ~BadgesTest() override {
        for (ANotification* badge : badges)
            badge->Dispose();
    }

    // The context's mailbox holding one mail, unread or read.
    void OneMail(bool read) {
        // Can be called repeatedly: the mailbox is initialised and published on the first call,
        // and a mail is added just when there is none. Later calls flip the read flag of that same
        // mail and do not update a badge by themselves, so tests follow up with an update.
        MailBox::MailBoxModel& mailbox = *ctx.Get<MailBox::MailBoxModel>();
        if (mailbox.data == nullptr) {
            mailbox.Init(&mailData);
            ctx.Set<Game::IMailBoxBadge>(&mailbox);
        }
        if (mailbox.mailModels.empty())
            mailbox.Add("MAIL", "MESSAGE", "", {});
        mailbox.mailModels.front()->data->read->Value(read);
    }
    MailBox::MailBoxData mailData;

    // A price of `money` Money for the next of `levels` levels, the first held.
    static void Price(GameResources::LevelUpCost& cost, double money, int32_t levels = 5) {
        // Adds a price to the list instead of replacing one, so call it once for each new cost.
        // With `levels` 1, the level already held is the last.
        cost.maxLevel = levels;
        Core::Add(cost.upgradeCost, ResourceData("Money", money));
    }
    // The player model owns the item. The reference stays valid when more items are added, but not
    // after itemModels is cleared.
    Items::ItemModel& Item(bool equipped, double price, int32_t levels = 5) {
        auto& item = *player.itemModels.emplace_back(std::make_unique<Items::ItemModel>());
        item.equipped = equipped;
        Price(item.cost, price, levels);
        return item;
    }
    // A gym with one line: with 100 Money a first speed level (5) is affordable, a critical one (2,500) not.
    Training::TrainingModel& AddTraining(int32_t key, bool unlocked, Core::StatType line) {
        // Records and models sit behind unique_ptr, so the pointers handed around here survive the
        // vectors growing. The context's bin receives a plain pointer under `key` and owns
        // nothing, which is why it must be emptied before `trainings` is.
        auto& record = *trainingRecords.emplace_back(std::make_unique<Training::TrainingDataModel>());
        record.unlocked->Value(unlocked);
        auto& model = *trainings.emplace_back(std::make_unique<Training::TrainingModel>());
        model.Init(&record, nullptr, &trainingBalance);
        auto& upgrade = *model.modifiers.emplace_back(std::make_unique<Training::UpgradeModel>());
        upgrade.Init(&record.upgrades->GetOrCreate(0),
                     &trainingLines.emplace_back(Training::UpgradeStaticData{line, "Line", "", 5}),
                     &trainingBalance);
        Core::Add(ctx.GetKeyBin<Training::TrainingModel*>(), key, &model);
        return model;
    }
    // Started as the start-up command would, and disposed with the fixture.
    template <class T>
    T& Started() {
        // Kept in two lists: `owned` frees the badge, and `badges` tells the fixture's destructor
        // what to dispose first. A badge declared locally in a test is in neither and has to be
        // disposed there.
        auto& badge = static_cast<T&>(*owned.emplace_back(std::make_unique<T>()));
        badges.push_back(&badge);
        badge.Init(ctx);
        return badge;
    }

    Inventory::PlayerModel& player = *ctx.Get<Inventory::PlayerModel>();
    Training::TrainingRepository gyms;
    // The gun smith's level.
    struct : Game::IGunSmithLevel {
        // Starts at 0, which keeps the inventory badge dark whatever the items cost, so tests that
        // expect it to light raise the level first.
        int32_t level = 0;
        int32_t Level() const override { return level; }
    } smith;
    Core::Publications gymBadge;
    Training::TrainingBalance trainingBalance;
    // A deque, because adding at its end does not move the elements already there, and each
    // upgrade is given the address of its line.
    std::deque<Training::UpgradeStaticData> trainingLines;
    std::vector<std::unique_ptr<Training::TrainingDataModel>> trainingRecords;
    std::vector<std::unique_ptr<Training::TrainingModel>> trainings;
    std::vector<std::unique_ptr<ANotification>> owned;
    std::vector<ANotification*> badges;
};

TEST_F(BadgesTest, InventoryBadgeLightsForAnEquippedUpgradableItemOnceTheGunSmithHasALevel) {
    struct Case {
        const char* name;
        bool equipped;
        double price;
        int32_t levels;
        int32_t smithLevel;
        bool on;
        bool itemFlag;
    };
    // The fixture's 100 Money pays for 60 but not for 160. The second row separates two results:
    // the badge still looks through the items and sets their upgrade flag, although the gun
    // smith's level keeps the badge itself off.
    const Case cases[] = {
        {"affordable", true, 60.0, 5, 1, true, true},
        {"gun smith at level 0: badge off, item flag still set", true, 60.0, 5, 0, false, true},
        {"too dear", true, 160.0, 5, 1, false, false},
        {"at its maximum level", true, 60.0, 1, 1, false, false},
        {"not equipped: not looked at", false, 60.0, 5, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player.itemModels.clear();
        Items::ItemModel& item = Item(c.equipped, c.price, c.levels);
        smith.level = c.smithLevel;
        InventoryNotification badge;
        badge.Init(ctx);
        EXPECT_EQ(badge.showNotify.Value(), c.on);
        EXPECT_EQ(item.canUpgrade.Value(), c.itemFlag);
        badge.Dispose();
    }
}

TEST_F(BadgesTest, InventoryBadgeMarksModificationSlots) {
    struct Case {
        const char* name;
        bool fitted;
        double modPrice;
        bool ownsModOfSlotType;
        bool on;
        bool slotMarked;
    };
    // The slot is of type 3, and the modification is of type 3 or 4. In the third row it is owned
    // but not fitted, so the slot is marked because something could go in, not because an upgrade
    // can be paid for.
    const Case cases[] = {
        {"fitted and affordable", true, 60.0, true, true, true},
        {"fitted and too dear", true, 160.0, true, false, false},
        {"empty with a modification to fit", false, 60.0, true, true, true},
        {"empty with nothing to fit", false, 60.0, false, false, false},
    };
    smith.level = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player.weaponModModels.clear();
        player.weaponModSlotModels.clear();
        auto& mod = *player.weaponModModels.emplace_back(std::make_unique<WeaponMods::WeaponModModel>());
        mod.uid = "m1";
        mod.type = c.ownsModOfSlotType ? 3 : 4;
        Price(mod.cost, c.modPrice);
        auto& slot =
            *player.weaponModSlotModels.emplace_back(std::make_unique<WeaponMods::WeaponModSlotModel>());
        slot.type = 3;
        slot.equipped = c.fitted;
        slot.modId = c.fitted ? "m1" : "";
        slot.showNotification = !c.slotMarked;  // so a stale flag would show
        InventoryNotification badge;
        badge.Init(ctx);
        EXPECT_EQ(badge.showNotify.Value(), c.on);
        // An empty slot with nothing to fit is left out. Its flag was set to true above, and the
        // test makes no demand on what becomes of it.
        if (c.fitted || c.slotMarked) {
            EXPECT_EQ(slot.showNotification, c.slotMarked);
        }
        // Only a fitted modification is flagged as upgradable. In the third row the badge is on,
        // yet this flag stays false.
        EXPECT_EQ(mod.canUpgrade.Value(), c.fitted && c.on);
        badge.Dispose();
    }
}

TEST_F(BadgesTest, InventoryBadgeFollowsResourcesAndTheInventoryFlag) {
    smith.level = 1;
    // 150 is beyond the starting 100 Money and within the 160 held after the earning. That money
    // is still there at the end, so the badge goes dark because the item is no longer equipped.
    Item(true, 150.0);
    auto& badge = Started<InventoryNotification>();
    EXPECT_FALSE(badge.showNotify.Value());
    GameResources::Add(repository, ResourceData("Money", 60.0));
    EXPECT_TRUE(badge.showNotify.Value()) << "an earning recomputes";
    player.itemModels.front()->equipped = false;
    ctx.Get<Inventory::InventoryModel>()->update.Value(true);
    EXPECT_FALSE(badge.showNotify.Value()) << "the update flag recomputes";
}

TEST_F(BadgesTest, NewItemBadgeLightsForAnUnequippedNewItem) {
    struct Case {
        bool equipped;
        bool newItem;
        bool on;
    };
    auto& badge = Started<NewItemNotification>();
    for (const Case c : {Case{false, true, true}, Case{true, true, false}, Case{false, false, false}}) {
        SCOPED_TRACE(testing::Message() << "equipped " << c.equipped << ", new " << c.newItem);
        player.itemModels.clear();
        Item(c.equipped, 0.0).newItem = c.newItem;
        // One badge serves the whole table, so this write has to make it recompute in every round,
        // even though true was written in the round before as well.
        ctx.Get<Inventory::InventoryModel>()->newItem.Value(true);
        EXPECT_EQ(badge.showNotify.Value(), c.on);
    }
}

TEST_F(BadgesTest, SpecialOfferAndQuestsBadgesAreAlwaysOn) {
    // Both start lit with no model prepared for them, and an explicit update does not turn them
    // off.
    for (ANotification* badge : {static_cast<ANotification*>(&Started<SpecialOfferNotification>()),
                                 static_cast<ANotification*>(&Started<QuestsNotification>())}) {
        EXPECT_TRUE(badge->showNotify.Value());
        badge->Update(ctx);
        EXPECT_TRUE(badge->showNotify.Value());
    }
}

// The gym badge asks every training: one that is unlocked and has an affordable upgrade lights it,
// wherever it stands in the bin, and a locked one never does.
TEST_F(BadgesTest, GymBadgeLightsWhenAnyUnlockedTrainingHasAnAffordableUpgrade) {
    struct Gym {
        bool unlocked;
        Core::StatType line;
    };
    struct Case {
        const char* name;
        std::vector<Gym> trainings;
        bool on;
    };
    constexpr Core::StatType Cheap = Core::StatType::Speed;
    constexpr Core::StatType Dear = Core::StatType::CritChance;
    // The rows with two gyms guard against an answer taken from a single gym. If the last one
    // decided, "affordable first, locked last" would come out dark; if the first one did, "too
    // dear first, affordable last" would.
    const Case cases[] = {
        {"no training", {}, false},
        {"unlocked and affordable", {{true, Cheap}}, true},
        {"unlocked and too dear", {{true, Dear}}, false},
        {"locked and affordable", {{false, Cheap}}, false},
        {"affordable first, locked last", {{true, Cheap}, {false, Dear}}, true},
        {"locked affordable first, unlocked too dear last", {{false, Cheap}, {true, Dear}}, false},
        {"too dear first, affordable last", {{true, Dear}, {true, Cheap}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The bin is emptied before the trainings are destroyed, since it holds plain pointers to
        // them. The badge of the previous round is already disposed by then.
        Core::Dispose(ctx.GetKeyBin<Training::TrainingModel*>());
        trainings.clear();
        for (std::size_t i = 0; i < c.trainings.size(); ++i)
            AddTraining(static_cast<int32_t>(i), c.trainings[i].unlocked, c.trainings[i].line);
        GymNotification badge;
        badge.Init(ctx);
        EXPECT_EQ(badge.showNotify.Value(), c.on);
        badge.Dispose();
    }
}

TEST_F(BadgesTest, GymBadgeFollowsResources) {
    AddTraining(0, true, Core::StatType::CritChance);
    auto& badge = Started<GymNotification>();
    EXPECT_FALSE(badge.showNotify.Value());
    // 100 + 2,400 makes exactly the 2,500 that the critical line costs, so having just the price
    // is enough.
    GameResources::Add(repository, ResourceData("Money", 2400.0));
    EXPECT_TRUE(badge.showNotify.Value());
}

TEST_F(BadgesTest, BossesBadgeLightsWhileABossWaitsAndFollowsTheMapUntilDisposed) {
    struct Case {
        bool killed;
        bool claimed;
        bool on;
    };
    BossesMap::BossesMapModel& map = *ctx.Get<BossesMap::BossesMapModel>();
    auto& boss = *map.bossMapModels.emplace_back(std::make_unique<BossesMap::BossMapModel>());
    BossesNotification badge;
    badge.Init(ctx);
    // A boss counts as waiting while alive and also when killed with its reward unclaimed; the
    // badge goes off once it is claimed.
    for (const Case c : {Case{false, false, true}, Case{true, false, true}, Case{true, true, false}}) {
        SCOPED_TRACE(testing::Message() << "killed " << c.killed << ", claimed " << c.claimed);
        boss.killed = c.killed;
        boss.claimed = c.claimed;
        map.refresh.Value(true);
        EXPECT_EQ(badge.showNotify.Value(), c.on);
    }
    badge.Dispose();
    // Killed but unclaimed lit the badge in the second round, so a badge still listening would
    // turn on here. Staying off shows that Dispose ended the subscription.
    boss.claimed = false;
    map.refresh.Value(true);
    EXPECT_FALSE(badge.showNotify.Value()) << "a disposed badge no longer hears the map";
}

TEST_F(BadgesTest, TheStartUpCommandCreatesTheBadgesOnceAndTheRunnerDisposesThem) {
    CreateNotificationsCommandRunner runner;
    runner.OnAwake(ctx);
    Core::Execute(ctx, CreateGameNotificationsCommand{});
    // The second command must add nothing: the bin is expected to hold eight badges, one for each
    // key in the list below, in that order.
    Core::Execute(ctx, CreateGameNotificationsCommand{});
    runner.OnUpdate({});

    Core::KeyBin<ANotification*>& bin = ctx.GetKeyBin<ANotification*>();
    const std::vector<int32_t> keys = {1, 2, 4, 5, 6, 7, 8, 10};
    ASSERT_EQ(bin.iteration.length, static_cast<int32_t>(keys.size()));
    for (int32_t i = 0; i < bin.iteration.length; ++i)
        EXPECT_EQ(Core::GetKeyByIndex(bin, bin.iteration.data[i]), keys[i]);
    EXPECT_FALSE(Core::Has(bin, Keys::COMPANIONS));
    EXPECT_FALSE(Core::Has(bin, Keys::MANSION));
    EXPECT_TRUE(Core::Get(bin, Keys::SPECIAL_OFFER)->showNotify.Value()) << "initialised";

    GymNotification& gym = *dynamic_cast<GymNotification*>(Core::Get(bin, Keys::GYM));
    int32_t heard = 0;
    auto listening = gym.Subscribe([&heard](const bool&, const bool&) { ++heard; });
    runner.Dispose();
    EXPECT_EQ(bin.iteration.length, 0);
    // Cleared after the runner is disposed, so notifications sent while subscribing or shutting
    // down do not count. The earning that follows is the kind of change that makes a live gym
    // badge recompute.
    heard = 0;
    GameResources::Add(repository, ResourceData("Money", 1.0));
    EXPECT_EQ(heard, 0) << "the disposed gym badge no longer hears the resources";
    listening.Dispose();
}

TEST_F(BadgesTest, TheUpdateCommandRecomputesTheBadgeOfItsKey) {
    auto& mail = Started<MailBoxNotification>();
    // The bin gets a plain pointer to a badge the fixture owns. It is emptied at the end of the
    // test, before that badge is destroyed.
    Core::Add(ctx.GetKeyBin<ANotification*>(), Keys::MAIL_BOX, &mail);
    OneMail(false);
    UpdateNotificationCommandRunner runner;
    runner.OnAwake(ctx);
    int32_t heard = 0;
    auto listening = mail.Subscribe([&heard](const bool&, const bool&) { ++heard; });

    Core::Execute(ctx, UpdateNotificationCommand{.key = Keys::MAIL_BOX});
    EXPECT_FALSE(mail.showNotify.Value()) << "runs in the frame step, not when queued";
    runner.OnUpdate({});
    EXPECT_TRUE(mail.showNotify.Value());

    OneMail(true);
    Core::Execute(ctx, UpdateNotificationCommand{.key = Keys::MAIL_BOX});
    // Two commands for the same key are queued on purpose. The first turns the badge from on to
    // off, the second finds it off already, and both must be heard. The counter is cleared just
    // before the frame step so that earlier notifications are left out.
    Core::Execute(ctx, UpdateNotificationCommand{.key = Keys::MAIL_BOX});
    heard = 0;
    runner.OnUpdate({});
    EXPECT_FALSE(mail.showNotify.Value()) << "the last unread mail was read";
    EXPECT_EQ(heard, 2) << "every update notifies, also with an unchanged value";

    // Queueing a command for a key without a badge raises nothing; the lookup fails when the
    // runner handles it in the frame step.
    Core::Execute(ctx, UpdateNotificationCommand{.key = Keys::COMPANIONS});
    EXPECT_THROW(runner.OnUpdate({}), std::out_of_range) << "no badge is kept under that key";
    listening.Dispose();
    runner.Dispose();
    Core::Dispose(ctx.GetKeyBin<ANotification*>());
}

TEST_F(BadgesTest, TheBadgeDotShowsWhileItsBadgeIsOn) {
    Engine::GameObject& button = *Engine::GameObject::Create("Button");
    Engine::GameObject& dot = NotificationBadgeView::Build(button.transform());
    EXPECT_FALSE(dot.activeSelf()) << "hidden until bound";
    auto& mail = Started<MailBoxNotification>();
    OneMail(false);
    // The badge is turned on before the dot is bound, so the dot can show at once only if binding
    // reads the current value instead of waiting for the next change.
    mail.Update(ctx);
    auto binding = NotificationBadgeView::Bind(mail, dot);
    EXPECT_TRUE(dot.activeSelf()) << "takes the current value at once";
    OneMail(true);
    mail.Update(ctx);
    EXPECT_FALSE(dot.activeSelf());
    // The dot is hidden at this point and the badge is then switched on again, so a binding that
    // was still alive would show it.
    binding.Dispose();
    OneMail(false);
    mail.Update(ctx);
    EXPECT_FALSE(dot.activeSelf()) << "no longer follows once the binding ends";
    Engine::DestroyImmediate(&button);
}

}  // namespace
}  // namespace Orvane::Features::Notifications
