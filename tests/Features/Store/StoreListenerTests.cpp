/*
 * Follows purchases from the store service through StoreListener into the game's data, the save
 * file and the store's journal. The rule under test is that a paid purchase is granted exactly
 * once, and is answered complete only after its grant is saved. Tests boot a whole game, drive the
 * local store through console commands, then compare resource amounts, saved counters and the
 * entries left in store.json. Those about crashes run the first game in a child process that exits
 * abruptly, then start a second game on the same directory. Saves are written by a worker thread,
 * so the helpers mix frames with short real sleeps.
 */
#include "Features/Store/StoreListener.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Core/Context/GameContext.h"
#include "Core/Saving/GameDataProvider.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Console/Console.h"
#include "Engine/Services/GameServices.h"
#include "Engine/Services/LocalStore.h"
#include "Engine/Time.h"
#include "Features/BigGoal/BigGoalRepository.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/Initializing/OrvaneBoot.h"
#include "Features/Mounts/MountRepository.h"
#include "Features/Store/ProductIds.h"
#include "Features/Store/StoreRepository.h"
#include "Features/User/UserRepository.h"
#include "Support/ChildProcess.h"
#include "Support/FileSizeLimit.h"
#include "Game/LootCaseGrant.h"
#include "Support/GameHarness.h"
#include "Support/TempDirectory.h"

namespace Orvane::Features::Store {
namespace {

using Tests::GameHarness;

// Needs a booted game: neither the boot object nor its context is checked here.
Core::GameContext& Ctx(GameHarness& game) {
    return *game.Host().Boot()->gameContext;
}

double Amount(GameHarness& game, const char* key) {
    return GameResources::ResourcesRepository::Of(Ctx(game)).ModelOf(key).Amount();
}

StoreData& Saved(GameHarness& game) {
    return *Ctx(game).Find<StoreRepository>()->data;
}

// Returns null while the boot object, its context or the listener does not exist yet, so it can be
// polled from the first frame on.
StoreListener* FindListener(GameHarness& game) {
    const Initializing::OrvaneBoot* boot = game.Host().Boot();
    return boot != nullptr && boot->gameContext != nullptr ? boot->gameContext->Find<StoreListener>()
                                                           : nullptr;
}

// For use once FindListener is known to give a listener; it dereferences without a check.
StoreListener& Listener(GameHarness& game) {
    return *FindListener(game);
}

// Runs frames, with a little real time for the save's worker, until no save is being written or waits
// to be: a purchase completes only once its grant is in the file.
void SettleSaves(GameHarness& game) {
    // The bound keeps a save that never finishes from hanging the test; after 2000 frames the
    // helper simply returns and the caller's expectations decide.
    for (int frame = 0; frame < 2000; ++frame) {
        const Core::GameDataProvider* save = Ctx(game).Find<Core::GameDataProvider>();
        if (save == nullptr || (!save->isSaving && !save->hasPendingSave))
            return;
        game.RunFrames(1);
        // Simulated frames can run faster than the disk, so the worker is given a millisecond of
        // real time per frame.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Boots and runs until the store is initialised.
void BootToTheStore(GameHarness& game) {
    game.Boot();
    // FindListener is asked afresh on each pass because the listener appears some frames into the
    // start-up.
    for (int frame = 0; frame < 600 && (FindListener(game) == nullptr || !FindListener(game)->initialized);
         ++frame)
        game.RunFrames(1);
    ASSERT_NE(FindListener(game), nullptr);
    ASSERT_TRUE(FindListener(game)->initialized);
    // Saves begun during the start-up are finished here, so that a test's first purchase does not
    // have to wait behind one.
    SettleSaves(game);
}

void WriteJournal(const Tests::TempDirectory& dir, const std::string& json) {
    // The temporary stream closes at the end of the statement, so the journal is completely
    // written before a game is started on the directory.
    std::ofstream(dir.Path() / "store.json") << json;
}

std::vector<Engine::StoreJournalEntry> OpenPurchases(const Tests::TempDirectory& dir) {
    std::ifstream file(dir.Path() / "store.json");
    std::stringstream text;
    text << file.rdbuf();
    // The span below only points into this string, which therefore has to outlive the parsing.
    const std::string bytes = text.str();
    bool readable = false;
    return Engine::ReadStoreJournal(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
                                    readable)
        .purchases;
}

// A purchase the player has paid for but the game has not answered. Its number 7 is one below
// nextTransaction, and the product is the pack worth 550 gems.
constexpr const char* PaidCrystal2 =
    R"({"nextTransaction": 8, "purchases": [
         {"transaction": "local-7", "product": "com.orvanegame.crystal2", "state": "approved"}]})";

// 6 crystal packs, 3 bike offers, 19 special offers and 2 loot cases make 30. The cases come last,
// which the catalogue test below depends on when it cuts two ids off the end.
TEST(ProductIdsTest, TheThirtyIdsInTheOrderTheStoreIsConfiguredWith) {
    std::vector<std::string> expected;
    for (int i = 1; i <= 6; ++i)
        expected.push_back("com.orvanegame.crystal" + std::to_string(i));
    expected.insert(expected.end(), {"com.orvanegame.bikeoffer", "com.orvanegame.bikeupgradeoffer1",
                                     "com.orvanegame.bikeupgradeoffer2"});
    for (int i = 1; i <= 19; ++i)
        expected.push_back("com.orvanegame.specialoffer" + std::to_string(i));
    expected.insert(expected.end(), {"com.orvanegame.golden_case", "com.orvanegame.silver_case"});
    EXPECT_EQ(std::vector<std::string>(ProductIds::All.begin(), ProductIds::All.end()), expected);
}

// The services platform becomes ready when the test says so; the store records when it is initialised.
class ControlledServices final : public Engine::IGameServices {
public:
    // Both queries answer from this one flag. Initialize and SignInAnonymously finish at once
    // without setting it, so a completed task alone does not make the platform ready.
    bool ready = false;
    bool IsInitialized() const override { return ready; }
    Engine::Task<void> Initialize() override { return Engine::CompletedTask(); }
    bool IsSignedIn() const override { return ready; }
    Engine::Task<void> SignInAnonymously() override { return Engine::CompletedTask(); }
};

class RecordingStore final : public Engine::IPurchaseService {
public:
    // Negative means Initialize has not been called. The store never calls its listener back, so
    // with it the game's listener is not told that initialisation succeeded.
    double initializedAt = -1.0;
    std::vector<std::string> ids;
    void Initialize(Engine::IDetailedStoreListener&,
                    const Engine::PurchaseConfiguration& configuration) override {
        initializedAt = Engine::Time::time();
        for (const Engine::ProductDefinition& product : configuration.products) {
            EXPECT_EQ(product.type, Engine::ProductType::Consumable);
            ids.push_back(product.id);
        }
    }
    void Detach(Engine::IDetailedStoreListener&) override {}
};

TEST(StoreListenerTest, InitialisesOneSecondAfterTheServicesPlatformIsReadyWithoutTheLootCases) {
    // Declared before the game, so both fakes are destroyed after it.
    ControlledServices services;
    RecordingStore store;
    GameHarness game;
    Engine::Services::SetGameServices(&services);
    Engine::Services::SetPurchasing(&store);
    game.Boot();
    game.AdvanceSeconds(3.0);
    ASSERT_NE(FindListener(game), nullptr) << "the start-up does not wait for the store";
    // Three seconds of running have not reached the store, since the platform is still not ready.
    EXPECT_LT(store.initializedAt, 0.0);
    services.ready = true;
    const double readyAt = Engine::Time::time();
    // 0.9 s and then 0.2 s more bracket the one-second delay: nothing at 0.9, done by 1.1. The
    // upper bound leaves two frames of slack for the frame in which the wait is noticed to be
    // over.
    game.AdvanceSeconds(0.9);
    EXPECT_LT(store.initializedAt, 0.0);
    game.AdvanceSeconds(0.2);
    EXPECT_GE(store.initializedAt - readyAt, 1.0);
    EXPECT_LE(store.initializedAt - readyAt, 1.0 + 2 * GameHarness::FrameStep);
    // Without the two trailing loot cases 28 ids remain.
    std::vector<std::string> expected(ProductIds::All.begin(), ProductIds::All.end() - 2);
    EXPECT_EQ(store.ids, expected) << "nothing can grant a loot case while they are off";
    // Null is put back while the fakes still exist, so the services are not left with pointers to
    // dead locals.
    Engine::Services::SetPurchasing(nullptr);
    Engine::Services::SetGameServices(nullptr);
}

TEST(StoreListenerTest, APurchaseStartedBeforeTheStoreIsReadyDoesNothingButCountTheShopVisit) {
    GameHarness game;
    game.Boot();
    // The listener's presence is checked first because Ctx may only be used once there is a boot
    // object with a context.
    const auto repositoriesReady = [&] {
        const User::UserRepository* users =
            FindListener(game) != nullptr ? Ctx(game).Find<User::UserRepository>() : nullptr;
        return users != nullptr && users->model != nullptr;
    };
    // Stops at the first frame with a user model, to land in the gap where the repositories work
    // but the store is not yet initialised; the assertion below confirms the gap was hit.
    for (int frame = 0; frame < 300 && !repositoriesReady(); ++frame)
        game.RunFrames(1);
    ASSERT_TRUE(repositoriesReady());
    Core::GameContext& ctx = Ctx(game);
    ASSERT_FALSE(Listener(game).initialized);
    const int32_t visits = User::UserRepository::Of(ctx).model->shopActivityLastMinute;
    EXPECT_EQ(PriceText(ctx, ProductIds::CRYSTAL2), "...");
    // A known product returns true even though no purchase can start yet, while an unknown one
    // returns false. Only one visit is added for the two calls.
    EXPECT_TRUE(BuyProduct(ctx, ProductIds::CRYSTAL2));
    EXPECT_FALSE(BuyProduct(ctx, "com.orvanegame.nothing"));
    EXPECT_EQ(User::UserRepository::Of(ctx).model->shopActivityLastMinute, visits + 1);
    for (int frame = 0; frame < 600 && !Listener(game).initialized; ++frame)
        game.RunFrames(1);
    EXPECT_EQ(Amount(game, "Hard"), 0.0);
    // Shows that the early attempt was dropped and not queued until the store became ready.
    Engine::Console::Current().Execute("store pending");
    EXPECT_EQ(Engine::Console::Current().LastPrinted(), "no purchase is open");
    EXPECT_EQ(PriceText(ctx, ProductIds::CRYSTAL2), "$4.99");
    // Once ready, the purchase waits for the player, who may refuse it: nothing is granted.
    EXPECT_TRUE(BuyProduct(ctx, ProductIds::CRYSTAL2));
    // Plays the player's refusal. The frames after it give a wrong grant time to show.
    Engine::Console::Current().Execute("store fail com.orvanegame.crystal2 UserCancelled");
    game.RunFrames(3);
    EXPECT_EQ(Amount(game, "Hard"), 0.0);
}

TEST(StoreListenerTest, EachGemPurchaseGrantsItsPackAndTheSaveHasItWithoutAnotherSave) {
    Tests::TempDirectory dir;
    const std::string directory = dir.Path().string();
    // The first game lives in a child process, so it can be ended without any orderly shutdown.
    ASSERT_EQ(Tests::RunInChildProcess([&] {
                  GameHarness game(directory);
                  BootToTheStore(game);
                  Engine::Console::Current().Execute("store approve com.orvanegame.crystal2");
                  game.RunFrames(2);
                  Engine::Console::Current().Execute("store approve com.orvanegame.crystal2");
                  game.RunFrames(2);
                  // Two packs of 550 make 1100. Counters are indexed from zero, so crystal2 is
                  // entry 1.
                  const bool granted = Amount(game, "Hard") == 1100.0 &&
                                       Saved(game).crystalData->GetOrCreate(1).amount->Value() == 2;
                  // Gone without the save at quitting: the grants must be on the disk already.
                  std::fflush(nullptr);
                  ::_exit(granted ? 0 : 3);
                  // Not reached, as _exit does not return; it gives the lambda its int result.
                  return 1;
              }),
              0);
    EXPECT_TRUE(OpenPurchases(dir).empty()) << "both answered complete";
    GameHarness game(directory);
    BootToTheStore(game);
    // A few more frames, in which a purchase delivered a second time would change the amount.
    game.RunFrames(5);
    EXPECT_EQ(Amount(game, "Hard"), 1100.0);
    EXPECT_EQ(Saved(game).crystalData->GetOrCreate(1).amount->Value(), 2);
    EXPECT_EQ(Saved(game).crystalData->GetOrCreate(0).amount->Value(), 0);
}

TEST(StoreListenerTest, APurchasePaidWhileTheGameWasClosedIsGrantedAtTheStart) {
    Tests::TempDirectory dir;
    WriteJournal(dir, PaidCrystal2);
    GameHarness game(dir.Path().string());
    BootToTheStore(game);
    // Two frames deliver the journal's purchase, the settling lets its grant reach the file, and
    // two more frames let the answer reach the journal.
    game.RunFrames(2);
    SettleSaves(game);
    game.RunFrames(2);
    EXPECT_EQ(Amount(game, "Hard"), 550.0);
    EXPECT_TRUE(OpenPurchases(dir).empty());
    // The transaction id is remembered in the saved data, which is what lets a repeated delivery
    // be recognised.
    EXPECT_TRUE(Saved(game).grantedPurchases->ContainsKey("local-7"));
}

// Passes everything on, and ends the process the moment the game says a purchase is complete: at once
// when its grant was saved at once, or when it confirms the purchase after a save still in flight. Either
// way after the grant and its save, before the store has heard "complete".
class DiesBeforeTheStoreHearsTheAnswer final : public Engine::IPurchaseService,
                                               public Engine::IDetailedStoreListener,
                                               public Engine::IStoreController {
public:
    explicit DiesBeforeTheStoreHearsTheAnswer(Engine::IPurchaseService& store) : store_(store) {}
    // Puts itself in the middle: it keeps the game's listener and registers itself with the real
    // store, so calls in both directions pass through here.
    void Initialize(Engine::IDetailedStoreListener& listener,
                    const Engine::PurchaseConfiguration& c) override {
        game_ = &listener;
        store_.Initialize(*this, c);
    }
    // The real store knows this object as its listener, not the game's, so this is the one to
    // detach.
    void Detach(Engine::IDetailedStoreListener&) override { store_.Detach(*this); }
    void OnInitialized(Engine::IStoreController& c, Engine::IExtensionProvider& e) override {
        controller_ = &c;
        // The game receives this object as its controller, which brings ConfirmPendingPurchase
        // here too.
        game_->OnInitialized(*this, e);
    }
    void OnInitializeFailed(Engine::InitializationFailureReason r) override { game_->OnInitializeFailed(r); }
    void OnInitializeFailed(Engine::InitializationFailureReason r, std::string_view m) override {
        game_->OnInitializeFailed(r, m);
    }
    Engine::PurchaseProcessingResult ProcessPurchase(const Engine::PurchaseEvent& e) override {
        // The game does its granting inside this call. On Complete the process ends before the
        // real store sees the return value; Pending is handed on and the run continues until the
        // confirmation.
        const Engine::PurchaseProcessingResult answer = game_->ProcessPurchase(e);
        if (answer == Engine::PurchaseProcessingResult::Complete)
            Die(0);
        return answer;
    }
    void OnPurchaseFailed(const Engine::Product& p, Engine::PurchaseFailureReason r) override {
        game_->OnPurchaseFailed(p, r);
    }
    void OnPurchaseFailed(const Engine::Product& p, const Engine::PurchaseFailureDescription& d) override {
        game_->OnPurchaseFailed(p, d);
    }

    const std::vector<Engine::Product>& Products() const override { return controller_->Products(); }
    const Engine::Product* WithId(std::string_view id) const override { return controller_->WithId(id); }
    void InitiatePurchase(std::string_view id) override { controller_->InitiatePurchase(id); }
    // The late answer, given after a save that was still in flight. The real controller is
    // deliberately not told.
    void ConfirmPendingPurchase(const Engine::Product&) override { Die(0); }

private:
    static void Die(int code) {
        // _exit skips destructors and does not flush stdio, so buffered test output is written out
        // first.
        std::fflush(nullptr);
        ::_exit(code);
    }

    Engine::IPurchaseService& store_;
    Engine::IDetailedStoreListener* game_ = nullptr;
    Engine::IStoreController* controller_ = nullptr;
};

TEST(StoreListenerTest, KilledBetweenTheGrantAndCompleteTheNextStartGrantsNothingMore) {
    Tests::TempDirectory dir;
    const std::string directory = dir.Path().string();
    WriteJournal(dir, PaidCrystal2);
    ASSERT_EQ(Tests::RunInChildProcess([&] {
                  GameHarness game(directory);
                  // Wraps whichever purchase service is installed once the harness exists, and
                  // takes its place before Boot.
                  DiesBeforeTheStoreHearsTheAnswer dying(Engine::Services::Purchasing());
                  Engine::Services::SetPurchasing(&dying);
                  game.Boot();
                  for (int frame = 0; frame < 3000; ++frame) {
                      game.RunFrames(1);
                      std::this_thread::sleep_for(std::chrono::milliseconds(1));
                  }
                  Engine::Services::SetPurchasing(nullptr);
                  // Exit code 0 can only come from Die, so running out of frames counts as a
                  // failure.
                  return 1;
              }),
              0);
    // The child saved the grant, yet the journal still lists the purchase: the state a crash
    // between the two leaves behind.
    ASSERT_EQ(OpenPurchases(dir).size(), 1u) << "the store never heard the answer";

    GameHarness game(directory);
    BootToTheStore(game);
    game.RunFrames(2);
    SettleSaves(game);
    game.RunFrames(2);
    EXPECT_EQ(Amount(game, "Hard"), 550.0) << "granted once, by the run that died";
    EXPECT_EQ(Saved(game).crystalData->GetOrCreate(1).amount->Value(), 1);
    EXPECT_TRUE(OpenPurchases(dir).empty()) << "completed now";
    // The amounts alone would also fit a purchase that was never delivered again. The log line
    // proves that it was, and that the listener recognised its transaction.
    bool told = false;
    for (const std::string& line : game.Log().Texts(Engine::LogLevel::Info))
        told =
            told || line.find("local-7 of com.orvanegame.crystal2 was granted before") != std::string::npos;
    EXPECT_TRUE(told);
}

TEST(StoreListenerTest, AGrantTheSaveFileCannotHoldIsAnsweredCompleteOnlyOnceASaveSucceeds) {
    Tests::TempDirectory dir;
    GameHarness game(dir.Path().string());
    BootToTheStore(game);
    {
        // Big enough for the store's journal, far too small for the save.
        Tests::FileSizeLimit full(2048);
        Engine::Console::Current().Execute("store approve com.orvanegame.crystal1");
        game.RunFrames(2);
        // The gems are in memory at once, although the save failed. What is held back is the
        // answer to the store, hence one purchase awaiting a save and one open journal entry.
        EXPECT_EQ(Amount(game, "Hard"), 200.0);
        EXPECT_EQ(Listener(game).AwaitingSave(), 1);
        ASSERT_EQ(OpenPurchases(dir).size(), 1u);
        EXPECT_TRUE(OpenPurchases(dir).at(0).approved);
        game.AdvanceSeconds(2.0);
        EXPECT_EQ(OpenPurchases(dir).size(), 1u) << "still no save";
    }
    // The retry writes on a worker: frames run, with a little real time for it, until it is done.
    for (int frame = 0; frame < 1200 && Listener(game).AwaitingSave() > 0; ++frame) {
        game.RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(Listener(game).AwaitingSave(), 0);
    EXPECT_TRUE(OpenPurchases(dir).empty());
    // Still 200: the later save completes the purchase without granting it again.
    EXPECT_EQ(Amount(game, "Hard"), 200.0);
}

class FakeLootCase final : public Game::ILootCaseGrant {
public:
    // Counts grants, so a doubled one shows up as 2.
    int opened = 0;
    void GiveRewards(Core::GameContext&) override { ++opened; }
};

TEST(StoreListenerTest, ALootCaseWithoutItsCaseStaysOpenAtTheStoreAndOneWithItIsGranted) {
    GameHarness game;
    BootToTheStore(game);
    Core::GameContext& ctx = Ctx(game);
    Engine::Product golden{
        {std::string(ProductIds::GOLDEN_CASE), Engine::ProductType::Consumable}, {}, true, "t-1"};
    // Pending keeps the purchase open at the store, so it can be delivered again once something is
    // able to grant it. The transaction must not be recorded either, or that later delivery would
    // be taken for one already granted.
    EXPECT_EQ(Listener(game).ProcessPurchase({golden}), Engine::PurchaseProcessingResult::Pending);
    EXPECT_FALSE(Saved(game).grantedPurchases->ContainsKey("t-1"));
    bool told = false;
    for (const std::string& line : game.Log().Texts(Engine::LogLevel::Warning))
        told = told || line.find("com.orvanegame.golden_case granted nothing") != std::string::npos;
    EXPECT_TRUE(told);
    Engine::Product unknown{{"com.orvanegame.nothing", Engine::ProductType::Consumable}, {}, true, "t-2"};
    EXPECT_EQ(Listener(game).ProcessPurchase({unknown}), Engine::PurchaseProcessingResult::Pending);

    FakeLootCase lootCase;
    // Registering a grant under the case's key is what turns the product on. The catalogue grows
    // from 28 to 29 ids, with the silver case still left out.
    Core::Add(ctx.GetKeyBin<Game::ILootCaseGrant*>(), Core::StringHash(StoreKeys::GOLDEN_CASE), &lootCase);
    const std::vector<std::string> catalogue = StoreListener::Catalogue(ctx);
    EXPECT_EQ(catalogue.size(), 29u);
    EXPECT_EQ(catalogue.back(), ProductIds::GOLDEN_CASE);
    EXPECT_EQ(Listener(game).ProcessPurchase({golden}), Engine::PurchaseProcessingResult::Complete);
    // The same transaction t-1 again: it is answered complete from the record, without a second
    // GiveRewards.
    EXPECT_EQ(Listener(game).ProcessPurchase({golden}), Engine::PurchaseProcessingResult::Complete);
    EXPECT_EQ(lootCase.opened, 1) << "one transaction, one grant";
    // lootCase is destroyed before game, so its pointer has to leave the context first.
    Core::Remove(ctx.GetKeyBin<Game::ILootCaseGrant*>(), Core::StringHash(StoreKeys::GOLDEN_CASE));
}

TEST(StoreListenerTest, TheBikeModelGrantsTheProductTheStoreDeliveredNotTheOneItLastShowed) {
    GameHarness game;
    BootToTheStore(game);
    const BigGoal::BigGoalRepository& bigGoal = *Ctx(game).Find<BigGoal::BigGoalRepository>();
    const BigGoal::BigGoalOfferData& offer = *bigGoal.data->offerData;
    // The model points at the base offer, while the purchases below are for the upgrades. A grant
    // based on the model's current product would set the wrong flag.
    ASSERT_EQ(bigGoal.model->bigGoalOfferModel->ProductId(), ProductIds::BIKER_OFFER) << "as after a start";

    Engine::Console::Current().Execute("store approve com.orvanegame.bikeupgradeoffer1");
    game.RunFrames(2);
    // The first upgrade marks tier 2 and the second tier 3. Neither may mark the base offer or
    // hand out its resources.
    EXPECT_TRUE(offer.boughtTierUp2->Value());
    EXPECT_FALSE(offer.bought->Value());
    EXPECT_EQ(Amount(game, "Wood"), 0.0);
    Engine::Console::Current().Execute("store approve com.orvanegame.bikeupgradeoffer2");
    game.RunFrames(2);
    EXPECT_TRUE(offer.boughtTierUp3->Value());
    EXPECT_FALSE(offer.bought->Value());

    Engine::Console::Current().Execute("store approve com.orvanegame.bikeoffer");
    game.RunFrames(2);
    EXPECT_TRUE(offer.bought->Value());
    // The base offer brings the mount as well as 500 of each of the three resources.
    EXPECT_TRUE(Ctx(game).Find<Mounts::MountRepository>()->data->gotFromOffer->Value());
    for (const char* key : {"Wood", "Apples", "Metals"})
        EXPECT_EQ(Amount(game, key), 500.0) << key;
}

}  // namespace
}  // namespace Orvane::Features::Store
