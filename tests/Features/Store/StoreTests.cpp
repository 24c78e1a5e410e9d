/*
 * Runs the store's packs and windows inside a booted game with the shipped configuration.
 * BootedStoreTest starts the game and keeps pointers to the store model, the resources and the
 * window manager; its helpers set incomes, give currency and read back costs, badges and views.
 * Tests then buy through the model or press buttons in captured windows, and move the clocks to
 * reach cooldowns and daily resets. Most amounts follow from income per second times the pack's
 * seconds, so a test sets the income before it looks at a pack.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Core/Commands/Command.h"
#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Pools/ListPool.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Services/InAppPurchasing.h"
#include "Engine/Services/LocalStore.h"
#include "Features/BigGoal/BigGoalRepository.h"
#include "Features/GameResources/ResourceRepositoryExtension.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/Notifications/ANotification.h"
#include "Features/Notifications/Notifications.h"
#include "Features/Notifications/Push/PushNotifications.h"
#include "Features/Notifications/UpdateNotificationCommand.h"
#include "Features/Store/BaseIAPModel.h"
#include "Features/Store/Private/StorePresenter.h"
#include "Features/Store/StoreBuyPresenters.h"
#include "Features/SpecialOffers/SpecialOffersRepository.h"
#include "Features/Store/StoreModel.h"
#include "Game/UI/OpenWindow.h"
#include "Game/UI/UIModule.h"
#include "StatefulUI/ContainerView.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUI/ViewCapture.h"
#include "Support/GameHarness.h"
#include "Support/ViewCapture.h"

namespace Orvane::Features::Store {
namespace {

using GameResources::ResourceData;
using StatefulUI::ButtonRole;
using StatefulUI::ContainerRole;
using StatefulUI::InnerComponentRole;
using StatefulUI::StatefulComponent;

// A purchase service that never answers: the store stays uninitialised.
class SilentPurchases final : public Engine::IPurchaseService {
public:
    void Initialize(Engine::IDetailedStoreListener&, const Engine::PurchaseConfiguration&) override {}
    void Detach(Engine::IDetailedStoreListener&) override {}
};

// Rewarded ads that hold the pack until the test pays it out.
class FakeAds final : public IStoreAds {
public:
    bool ready = true;
    // The pack handed to Watch is only remembered. The test plays the finished advertisement by
    // calling GiveRewards on it, or leaves it unpaid.
    IAdPack* watching = nullptr;

    bool CanWatch(Core::GameContext&) override { return ready; }
    void Watch(Core::GameContext&, IAdPack& pack) override { watching = &pack; }
};

// A new game, booted, with the shipped store packs.
class BootedStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Boot();
        // The start-up is spread over frames, so the context is searched only after three
        // simulated seconds.
        game.AdvanceSeconds(3.0);
        ctx = game.Host().Boot()->gameContext;
        store = ctx->Find<StoreModel>();
        resources = ctx->Find<GameResources::ResourcesRepository>();
        ui = ctx->Find<UI::UIModule>();
        ASSERT_NE(store, nullptr);
        ASSERT_NE(resources, nullptr);
        ASSERT_NE(ui, nullptr);
    }
    void TearDown() override {
        // TearDown also runs after a failed SetUp, when there may be no context.
        if (ctx == nullptr)
            return;
        // ads is declared after game and so is destroyed first; the context must not keep its
        // pointer. This runs for tests that never set it as well.
        ctx->Unset<IStoreAds>(&ads);
    }

    StoreResourceModel& Pack(std::string_view key) {
        StoreResourceModel* pack = store->Find(key);
        // An unknown key ends the test with an exception that names it, instead of a null
        // dereference.
        if (pack == nullptr)
            throw std::out_of_range(std::string(key));
        return *pack;
    }
    // Replaces the currency's income per second. It adds nothing to the balance.
    void Income(const char* currency, double gps) { resources->ModelOf(currency).data->gps->Value(gps); }
    void Give(const char* currency, double amount) {
        GameResources::Add(*resources, ResourceData(currency, amount));
    }
    double Amount(const char* currency) { return resources->ModelOf(currency).Amount(); }
    double GemCost(std::string_view key) {
        // The cost comes in a pooled list, so the figure is copied out before the list is handed
        // back. There has to be at least one entry.
        auto cost = Pack(key).GetCost();
        const double value = cost->data[0].value;
        Core::ListPool<ResourceData>::Release(std::move(cost));
        return value;
    }
    bool StoreBadge() {
        Notifications::ANotification* badge = nullptr;
        // A badge that is not registered counts as unlit.
        return Core::TryGet(ctx->GetKeyBin<Notifications::ANotification*>(), Notifications::Keys::STORE,
                            badge) &&
               badge->showNotify.Value();
    }
    std::vector<std::string> OpenWindows() const {
        std::vector<std::string> keys;
        // Keeps the window manager's order, so a window opened on top of another comes later in
        // the result.
        for (const auto& [order, presenter] : ui->OpenWindows())
            if (presenter->key != "HUD")
                keys.push_back(presenter->key);
        return keys;
    }
    static StatefulComponent& ItemOf(const UI::BasePresenter& window) {
        return *window.view->view->GetInnerComponent(InnerComponentRole::Item);
    }
    static StatefulUI::ViewCapture Shown(const UI::BasePresenter& window) {
        // A snapshot: it has to be taken again after anything that changes the window.
        return StatefulUI::CaptureView(ItemOf(window));
    }
    // The products the local store was asked for and waits to be paid for.
    static std::vector<std::string> Requested() {
        // Approved entries are left out, and with a purchase service other than the local one the
        // list is empty.
        std::vector<std::string> products;
        if (auto* local = dynamic_cast<Engine::LocalPurchaseService*>(&Engine::Services::Purchasing()))
            for (const Engine::StoreJournalEntry& entry : local->Open())
                if (!entry.approved)
                    products.push_back(entry.product);
        return products;
    }

    Tests::GameHarness game;
    // The pointers from here on are borrowed from the running game and set in SetUp.
    Core::GameContext* ctx = nullptr;
    StoreModel* store = nullptr;
    GameResources::ResourcesRepository* resources = nullptr;
    UI::UIModule* ui = nullptr;
    FakeAds ads;
};

TEST_F(BootedStoreTest, APackHoldsItsSecondsOfIncomeRoundedAndATicketPackOneTicket) {
    // For a pack sold by income the amount is gps times its seconds: 0.5 x 12000 = 6000, and no
    // income gives 0. Ticket packs ignore income and hold 1.
    struct Case {
        const char* pack;
        const char* currency;
        double gps;
        double amount;
    };
    const Case cases[] = {
        {"Bucks2", "Money", 3.4, 6000.0},  // floor(3.4 x 1800) = 6120, rounded strongly
        {"Bucks1", "Money", 2.0, 120.0},
        {"itemCoins4", "ItemToken", 0.5, 6000.0},
        {"companionCoin2", "CompanionToken", 0.0, 0.0},
        {"heist_ticket_2", "HeistTicket", 0.0, 1.0},
        {"lab_ticket_1", "LabTicket", 0.0, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pack);
        Income(c.currency, c.gps);
        EXPECT_DOUBLE_EQ(Pack(c.pack).GetAmount(*ctx), c.amount);
    }
}

TEST_F(BootedStoreTest, GemPricesByPackAndTheHeistTicketPriceRisesUntilTheDailyReset) {
    const std::pair<const char*, double> prices[] = {
        {"Bucks2", 50.0},         {"itemCoins3", 200.0},  {"companionCoin4", 500.0},
        {"heist_ticket_2", 10.0}, {"lab_ticket_2", 10.0},
    };
    for (const auto& [key, price] : prices)
        EXPECT_DOUBLE_EQ(GemCost(key), price) << key;
    // More gems than the purchases below can use up, so price is the only thing they test.
    Give("Hard", 1e12);
    EXPECT_FALSE(resources->IsEnough(*Pack("Bucks1").GetCost())) << "a free pack is never affordable";
    EXPECT_FALSE(resources->IsEnough(*Pack("heist_ticket_1").GetCost())) << "nor an ad pack";

    for (int i = 0; i < 6; ++i) {
        Pack("heist_ticket_2").Buy(*ctx);
        Pack("lab_ticket_2").Buy(*ctx);
    }
    // Both tickets start at 10 gems and rise by 10 per purchase. Six of one kind cost 210, the two
    // kinds together 420.
    EXPECT_DOUBLE_EQ(Amount("Hard"), 1e12 - 2 * (10 + 20 + 30 + 40 + 50 + 60));
    EXPECT_DOUBLE_EQ(Amount("HeistTicket"), 6.0);
    EXPECT_DOUBLE_EQ(GemCost("heist_ticket_2"), 70.0) << "the seventh of the day";
    EXPECT_EQ(store->GetTotalPurchasesCount(*ctx), 12);

    // One refresh period. The frame after it lets the game notice the new day.
    game.AdvanceClocks(86400.0);
    game.RunFrames(1);
    EXPECT_DOUBLE_EQ(GemCost("heist_ticket_2"), 10.0) << "back after the daily reset";
    EXPECT_DOUBLE_EQ(GemCost("lab_ticket_2"), 70.0) << "the laboratory ticket's counter only grows";
    // Two counters are kept per pack: the price follows the one that the daily reset clears, while
    // this one keeps the total.
    EXPECT_EQ(Pack("heist_ticket_2").data->amount->Value(), 6) << "the total bought stays";
}

// The count analytics reads also takes in the products sold outside the store's packs.
TEST_F(BootedStoreTest, ThePurchaseCountTakesInBoughtSpecialOffersAndEachBoughtBikeOffer) {
    EXPECT_EQ(store->GetTotalPurchasesCount(*ctx), 0);
    SpecialOffers::SpecialOffersModel* offers = SpecialOffers::SpecialOffersRepository::Find(*ctx);
    auto* bigGoal = ctx->Find<BigGoal::BigGoalRepository>();
    ASSERT_NE(offers, nullptr);
    ASSERT_NE(bigGoal, nullptr);
    // One special offer, the bike offer and its third tier each count once, giving 3 without any
    // store pack bought.
    offers->specialOfferModels[3]->data->bought->Value(true);
    BigGoal::BigGoalOfferData& bike = *bigGoal->model->bigGoalOfferModel->data;
    bike.bought->Value(true);
    bike.boughtTierUp3->Value(true);
    EXPECT_EQ(store->GetTotalPurchasesCount(*ctx), 3);
}

TEST_F(BootedStoreTest, TakingAFreePackQueuesThePushAndTheBadgeAndItIsReadyAgainAfterItsCooldown) {
    Income("Money", 2.0);
    StoreResourceModel& free = Pack("Bucks1");
    ASSERT_TRUE(free.data->ready->Value()) << "a new game's free pack is ready in the first frame";
    EXPECT_TRUE(StoreBadge());

    // An income of 2 over the pack's 60 seconds gives 120.
    free.Buy(*ctx);
    EXPECT_DOUBLE_EQ(Amount("Money"), 120.0);
    EXPECT_FALSE(free.data->ready->Value());
    // Buying only queues the two commands. They are read here, before the next frame runs them and
    // empties the bins.
    const auto& pushes = ctx->GetBin<Notifications::Push::CreateNotificationsCommand>().elems;
    ASSERT_EQ(pushes.length, 1);
    EXPECT_EQ(pushes.data[0].id, "RESOURCE_PUSH");
    // The pack's cooldown of 28800 seconds, in hours.
    EXPECT_EQ(pushes.data[0].hoursDelay, 8);
    const auto& badges = ctx->GetBin<Notifications::UpdateNotificationCommand>().elems;
    ASSERT_EQ(badges.length, 1);
    EXPECT_EQ(badges.data[0].key, Notifications::Keys::STORE);
    free.Buy(*ctx);
    EXPECT_DOUBLE_EQ(Amount("Money"), 120.0) << "a taken free pack cannot be taken again";

    game.RunFrames(1);
    EXPECT_FALSE(StoreBadge());
    EXPECT_GT(free.remainingTime.Value(), 28790);
    // Just short of the cooldown: with 28790 seconds gone the pack must still be waiting, and the
    // 10 seconds added next complete the 28800.
    game.AdvanceClocks(28790.0);
    game.RunFrames(1);
    EXPECT_FALSE(free.data->ready->Value());
    game.AdvanceClocks(10.0);
    game.RunFrames(2);
    EXPECT_TRUE(free.data->ready->Value());
    EXPECT_TRUE(StoreBadge());
}

TEST_F(BootedStoreTest, AFreeTokenPackWaitsForAnIncomeBeforeItsTimerRunsOrItLightsTheBadge) {
    // Takes the money pack out of the way, as it would light the badge by itself.
    Pack("Bucks1").Buy(*ctx);
    StoreResourceModel& tokens = Pack("itemCoins1");
    game.RunFrames(2);
    EXPECT_FALSE(tokens.data->ready->Value());
    // Zero remaining time does not mean ready. The ready flag is what counts, and it stays off
    // until the currency has an income.
    EXPECT_EQ(tokens.remainingTime.Value(), 0) << "no timer update without an income";
    EXPECT_FALSE(StoreBadge());

    Income("ItemToken", 0.5);
    game.RunFrames(2);
    EXPECT_TRUE(tokens.data->ready->Value());
    EXPECT_TRUE(StoreBadge());

    Income("ItemToken", 0.0);
    // The badge is worked out again when this command runs. The pack is still ready, so it goes
    // dark because of the missing income alone.
    Core::Execute(*ctx, Notifications::UpdateNotificationCommand{{}, Notifications::Keys::STORE});
    game.RunFrames(1);
    EXPECT_FALSE(StoreBadge()) << "a ready token pack without an income does not count";
}

TEST_F(BootedStoreTest, AGemPackWithoutEnoughGemsOpensTheGemWindowAndChangesNothing) {
    Income("Money", 1.0);
    Give("Hard", 20.0);
    // This pack costs 200 gems and the player has 20.
    Pack("Bucks3").Buy(*ctx);
    EXPECT_DOUBLE_EQ(Amount("Hard"), 20.0);
    EXPECT_DOUBLE_EQ(Amount("Money"), 0.0);
    EXPECT_EQ(Pack("Bucks3").data->purchases->Value(), 0);
    EXPECT_EQ(OpenWindows(), (std::vector<std::string>{"CrystalBuyView"}));
    auto* gems = ui->Get<StoreCrystalBuyPresenter>(StoreCrystalBuyPresenter::WindowKey);
    ASSERT_NE(gems, nullptr);
    // The window is asked for 200, not for the missing 180.
    EXPECT_DOUBLE_EQ(gems->num, 200.0) << "the whole cost";
}

TEST_F(BootedStoreTest, AnAdPackIsPaidByTheAdsAndCountsOnlyWhenTheAdvertisementPaysOut) {
    StoreResourceModel& pack = Pack("heist_ticket_1");
    // No IStoreAds is set in the context yet.
    pack.Buy(*ctx);
    EXPECT_DOUBLE_EQ(Amount("HeistTicket"), 0.0) << "without rewarded ads nothing happens";

    ctx->Set<IStoreAds>(&ads);
    pack.Buy(*ctx);
    ASSERT_EQ(ads.watching, &pack);
    EXPECT_EQ(pack.data->purchases->Value(), 0) << "not before the advertisement pays out";
    // Paid out twice by hand, which uses up the shipped limit of 2.
    for (int i = 0; i < 2; ++i)
        ads.watching->GiveRewards(*ctx);
    EXPECT_DOUBLE_EQ(Amount("HeistTicket"), 2.0);
    // Cleared so that the refused purchase below would be seen if it still asked for an
    // advertisement.
    ads.watching = nullptr;
    EXPECT_FALSE(pack.CanBuy(*ctx)) << "two advertisements a day";
    pack.Buy(*ctx);
    EXPECT_EQ(ads.watching, nullptr);

    game.AdvanceClocks(86400.0);
    game.RunFrames(1);
    EXPECT_TRUE(pack.CanBuy(*ctx));
    // The daily limit is open again at this point, so availability alone makes the answer false.
    ads.ready = false;
    EXPECT_FALSE(pack.CanBuy(*ctx)) << "no advertisement ready";
}

// The one pack a buy window offers for what is short.
TEST_F(BootedStoreTest, EachBuyWindowOffersThePackThatCoversTheWholeCost) {
    Income("Money", 1.0);  // Bucks1 60, Bucks2 1800, Bucks3 8000, Bucks4 25000
    struct Case {
        const char* name;
        const char* currency;
        double need;
        std::string icon;
        std::string value;
    };
    // The smallest pack that reaches the need is offered: 300 gems skip the 200 pack and take 550,
    // while 1200 is met exactly. Above the largest pack the largest is shown. A need of 50 money
    // would fit the free pack's 60, but that one is passed over for the first pack with a gem
    // price.
    const Case cases[] = {
        {"300 gems", "Hard", 300.0, "Diamond_offer_2", "550"},
        {"exactly a pack", "Hard", 1200.0, "Diamond_offer_3", "1200"},
        {"more than any gem pack", "Hard", 20000.0, "Diamond_offer_6", "14000"},
        {"more money than any pack", "Money", 1e9, "Dollar_offer_4", "25K"},
        {"less than the free pack holds", "Money", 50.0, "Dollar_offer_2", "1.8K"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The two Open calls return different pointer types, so one is cast to the common base for
        // the conditional to compile.
        UI::BasePresenter* window =
            std::string(c.currency) == "Hard"
                ? static_cast<UI::BasePresenter*>(UI::Open<StoreCrystalBuyPresenter>(*ctx, c.need))
                : UI::Open<StoreResourceBuyPresenter>(*ctx, c.need, std::string(c.currency));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Shown(*window).images.at("Icon"), "UI/Icons/All/" + c.icon);
        EXPECT_EQ(Shown(*window).texts.at("Value"), c.value);
        // Closed before the next case opens, so each window is built for its own need.
        ui->Close(*window, *ctx);
        game.RunFrames(1);
    }
    // Gems asked for through the resource window lead to the same gem pack as in the gem window.
    auto* gemsAsResource = UI::Open<StoreResourceBuyPresenter>(*ctx, 300.0, std::string("Hard"));
    EXPECT_EQ(Shown(*gemsAsResource).texts.at("Value"), "550");
    ui->Close(*gemsAsResource, *ctx);
    game.RunFrames(1);
    auto* wood = UI::Open<StoreResourceBuyPresenter>(*ctx, 10.0, std::string("Wood"));
    EXPECT_FALSE(ItemOf(*wood).gameObject().activeSelf()) << "the store sells no wood";
    ui->Close(*wood, *ctx);
    game.RunFrames(1);
    // The item hidden for wood has to reappear when the next currency can be sold.
    auto* again = UI::Open<StoreResourceBuyPresenter>(*ctx, 300.0, std::string("Hard"));
    EXPECT_TRUE(ItemOf(*again).gameObject().activeSelf());
}

TEST_F(BootedStoreTest, TheGemWindowStartsThePurchaseAndClosesOnceItIsGranted) {
    ASSERT_TRUE(IAP::IsStoreInitialized(*ctx));
    auto* gems = UI::Open<StoreCrystalBuyPresenter>(*ctx, 300.0);
    EXPECT_EQ(Shown(*gems).texts.at("UpgradeCost"), "$4.99") << "the local store's price";
    ASSERT_TRUE(Tests::Press(ItemOf(*gems), ButtonRole::Collect));
    // The press only files a request with the local store. Payment is a separate step, made below
    // with Approve.
    EXPECT_EQ(Requested(), (std::vector<std::string>{"com.orvanegame.crystal2"}));
    game.RunFrames(2);
    EXPECT_TRUE(gems->Opened) << "open until the purchase is granted";

    dynamic_cast<Engine::LocalPurchaseService&>(Engine::Services::Purchasing())
        .Approve("com.orvanegame.crystal2");
    // Time for the purchase to be delivered and granted, and for the window to close itself.
    game.AdvanceSeconds(0.5);
    EXPECT_DOUBLE_EQ(Amount("Hard"), 550.0);
    EXPECT_FALSE(gems->Opened);
}

// A purchase service that is not ready yet.
class StoreWithoutPurchasesTest : public BootedStoreTest {
protected:
    void SetUp() override {
        // Installed before the game boots, so the start-up meets the silent service from the
        // beginning.
        previous_ = Engine::Services::SetPurchasing(&silent_);
        BootedStoreTest::SetUp();
    }
    void TearDown() override {
        BootedStoreTest::TearDown();
        // Put back after the base TearDown and before silent_ is destroyed, so the services do not
        // keep a dead pointer.
        Engine::Services::SetPurchasing(previous_);
    }

private:
    SilentPurchases silent_;
    Engine::IPurchaseService* previous_ = nullptr;
};

TEST_F(StoreWithoutPurchasesTest, GemPricesReadDotsAndATapStartsNothing) {
    auto* gems = UI::Open<StoreCrystalBuyPresenter>(*ctx, 300.0);
    EXPECT_EQ(Shown(*gems).texts.at("UpgradeCost"), "...");
    ASSERT_TRUE(Tests::Press(ItemOf(*gems), ButtonRole::Collect));
    // An unavailable purchase must not close the window.
    EXPECT_TRUE(gems->Opened);
    ui->Close(*gems, *ctx);
    game.RunFrames(1);
    auto* window = UI::Open<StorePresenter>(*ctx);
    const StatefulUI::ViewCapture store = StatefulUI::CaptureView(*window->view->view);
    // The gem section is the last one in the store window, hence back().
    EXPECT_EQ(store.containers.at("Items").back().containers.at("Items")[0].texts.at("UpgradeCost"), "...");
}

TEST_F(BootedStoreTest, TheMoneyWindowBuysItsPackForGemsAndClosesOrSendsThePlayerForGems) {
    Income("Money", 1.0);
    // With an income of 1, 5000 money is first covered by the third pack: 8500 seconds, rounded to
    // 8000, for 200 gems.
    auto* money = UI::Open<StoreResourceBuyPresenter>(*ctx, 5000.0, std::string("Money"));
    EXPECT_EQ(Shown(*money).texts.at("UpgradeCost"), "<sprite=\"Hard\" index=0> 200 ");
    // The player has no gems yet, so this press cannot buy.
    ASSERT_TRUE(Tests::Press(ItemOf(*money), ButtonRole::Collect));
    EXPECT_TRUE(money->Opened);
    EXPECT_EQ(OpenWindows(), (std::vector<std::string>{"ResourceBuyView", "CrystalBuyView"}))
        << "short in gems, the gem window opens on top";
    EXPECT_DOUBLE_EQ(Amount("Money"), 0.0);

    // 250 gems less the price of 200 leave the 50 checked below.
    Give("Hard", 250.0);
    ASSERT_TRUE(Tests::Press(ItemOf(*money), ButtonRole::Collect));
    EXPECT_DOUBLE_EQ(Amount("Money"), 8000.0);
    EXPECT_DOUBLE_EQ(Amount("Hard"), 50.0);
    EXPECT_FALSE(money->Opened);
}

TEST_F(BootedStoreTest, TheStoreWindowShowsTheCurrenciesAndASectionPerSoldCurrencyWithIncome) {
    Income("Money", 1.0);
    Give("Hard", 75.0);
    auto* window = UI::Open<StorePresenter>(*ctx);
    ASSERT_NE(window, nullptr);
    StatefulComponent& view = *window->view->view;
    // Taken before anything is bought, so later checks capture the view again.
    const StatefulUI::ViewCapture shown = StatefulUI::CaptureView(view);
    std::vector<std::string> counters;
    for (const auto& counter : shown.containers.at("Resources"))
        counters.push_back(counter.images.at("Icon") + " " + counter.texts.at("Value"));
    EXPECT_EQ(counters,
              (std::vector<std::string>{"UI/Icons/All/Bucks_icon 0", "UI/Icons/All/GunToken 0",
                                        "UI/Icons/All/CompanionToken 0", "UI/Icons/All/Gem_icon 75"}));
    const auto& sections = shown.containers.at("Items");
    // Sections follow income: only money was given one, and gems are sold regardless.
    ASSERT_EQ(sections.size(), 2u) << "a new player earns no tokens: money and gems only";
    std::vector<std::string> money;
    for (const auto& tile : sections[0].containers.at("Items"))
        money.push_back(tile.texts.at("Value") + " " + tile.texts.at("UpgradeCost"));
    EXPECT_EQ(money, (std::vector<std::string>{"60 FREE", "1.8K <sprite=\"Hard\" index=0> 50 ",
                                               "8K <sprite=\"Hard\" index=0> 200 ",
                                               "25K <sprite=\"Hard\" index=0> 500 "}));
    const auto& gemTiles = sections[1].containers.at("Items");
    ASSERT_EQ(gemTiles.size(), 6u);
    EXPECT_EQ(gemTiles[5].texts.at("Value"), "14000");
    EXPECT_EQ(gemTiles[5].texts.at("UpgradeCost"), "$99.99");
    for (InnerComponentRole lootCase : {InnerComponentRole::FirstStat, InnerComponentRole::SecondStat})
        EXPECT_FALSE(view.GetInnerComponent(lootCase)->gameObject().activeInHierarchy())
            << "loot cases are off";

    // Walks the live containers from section row to tile. Unlike the captures, it gives components
    // that can be pressed.
    auto tile = [&view](int section, int index) -> StatefulComponent& {
        StatefulComponent* row =
            view.GetContainer(ContainerRole::Items)->container->instances.data[section].Get();
        return *row->GetContainer(ContainerRole::Items)->container->instances.data[index].Get();
    };
    auto mention = [&tile](int section, int index) {
        return StatefulUI::CaptureView(*tile(section, index).GetInnerComponent(InnerComponentRole::Mention))
            .state();
    };
    // The mention marks the free pack that can be taken now. Gem packs do not carry it, and it
    // goes out once the free pack is taken.
    EXPECT_EQ(mention(0, 0), "Active");
    EXPECT_EQ(mention(0, 1), "Inactive");
    ASSERT_TRUE(Tests::Press(tile(0, 0), ButtonRole::Collect));
    EXPECT_DOUBLE_EQ(Amount("Money"), 60.0);
    game.RunFrames(1);
    // One frame into the 8-hour cooldown slightly less than 8 hours is left, and the text drops
    // the seconds.
    EXPECT_EQ(StatefulUI::CaptureView(tile(0, 0)).texts.at("UpgradeCost"), "7 h 59 m") << "the countdown";
    EXPECT_EQ(mention(0, 0), "Inactive");
    EXPECT_EQ(StatefulUI::CaptureView(view).containers.at("Resources")[0].texts.at("Value"), "60");

    // The first tile of the second section is the smallest gem pack, which is paid for through the
    // purchase service and not with a balance.
    ASSERT_TRUE(Tests::Press(tile(1, 0), ButtonRole::Collect));
    EXPECT_EQ(Requested(), (std::vector<std::string>{"com.orvanegame.crystal1"}));

    ui->Close(*window, *ctx);
    game.RunFrames(1);
    Income("ItemToken", 1.0);
    Income("CompanionToken", 1.0);
    // Opened anew with both token incomes set, giving money, the two token sections and gems.
    window = UI::Open<StorePresenter>(*ctx);
    EXPECT_EQ(StatefulUI::CaptureView(*window->view->view).containers.at("Items").size(), 4u)
        << "the token sections once they earn";
}

}  // namespace
}  // namespace Orvane::Features::Store
