/*
 * Checks the local purchase store, which keeps open purchases in a journal so that a paid one
 * survives a restart. A purchase is requested, then approved or failed by the test or the console,
 * reported to the listener in the next frame, and removed from the journal once the game completes
 * or confirms it. Each Game is one start over the same directory, so two in a row show what is
 * delivered again. The last test checks the journal's reader and writer by themselves.
 */
#include "Engine/Services/LocalStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Console/Console.h"
#include "Engine/Files.h"
#include "Engine/FrameDriver.h"
#include "Engine/Runtime/Runtime.h"
#include "Support/LogCapture.h"
#include "Support/TempDirectory.h"

namespace Orvane::Engine {
namespace {

// What the game hears from the store, one line per callback.
class Recorder final : public IDetailedStoreListener {
public:
    std::vector<std::string> heard;
    // Complete lets the store forget the purchase; Pending leaves it in the journal until it is
    // confirmed. Set it before the frame that delivers the purchase.
    PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;
    // Null until the store has reported that it is initialized.
    IStoreController* controller = nullptr;

    void OnInitialized(IStoreController& c, IExtensionProvider&) override {
        controller = &c;
        heard.push_back("initialized");
    }
    void OnInitializeFailed(InitializationFailureReason) override { heard.push_back("init failed"); }
    // Both overloads of each failure callback record the same words, so the tests do not depend on
    // which one the store calls.
    void OnInitializeFailed(InitializationFailureReason, std::string_view) override {
        heard.push_back("init failed");
    }
    PurchaseProcessingResult ProcessPurchase(const PurchaseEvent& e) override {
        heard.push_back("purchase " + e.purchasedProduct.definition.id + " " +
                        e.purchasedProduct.transactionID);
        return answer;
    }
    void OnPurchaseFailed(const Product& p, PurchaseFailureReason r) override {
        heard.push_back("failed " + p.definition.id + " " + std::string(NameOf(r)));
    }
    void OnPurchaseFailed(const Product& p, const PurchaseFailureDescription& d) override {
        heard.push_back("failed " + p.definition.id + " " + std::string(NameOf(d.reason)));
    }
};

// Leaves out com.orvanegame.golden_case, which the tests use as a product that is not sold.
PurchaseConfiguration Catalogue() {
    PurchaseConfiguration configuration;
    configuration.AddProduct("com.orvanegame.crystal1", ProductType::Consumable);
    configuration.AddProduct("com.orvanegame.crystal2", ProductType::Consumable);
    configuration.AddProduct("com.orvanegame.specialoffer1", ProductType::Consumable);
    return configuration;
}

// Each Game is one start of the program over the same data directory.
class LocalStoreTest : public ::testing::Test {
protected:
    // The store reference is taken while the members are built, before the constructor body sets
    // the data directory. The cast throws std::bad_cast if another kind of purchase service is
    // installed.
    struct Game {
        explicit Game(const Tests::TempDirectory& dir) {
            Files::InitPersistent(dir.Path().string());
            AssetDatabase::InitShipped();
        }
        Runtime runtime;
        FrameDriver driver;
        // The game's own, which the console drives.
        LocalPurchaseService& store = dynamic_cast<LocalPurchaseService&>(Services::Purchasing());
        Recorder listener;

        // Initialize only queues its answer, so one frame has to run before the listener hears it.
        void Start() {
            store.Initialize(listener, Catalogue());
            driver.RunFrame();
        }
    };

    std::string Journal() const {
        std::ifstream file(dir.Path() / "store.json");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // Drops the readable flag, so text that is not JSON looks like a journal without purchases.
    StoreJournal ReadJournal() const {
        const std::string text = Journal();
        bool readable = false;
        return ReadStoreJournal(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()),
                                readable);
    }

    Tests::TempDirectory dir;
    Tests::LogCapture log;
};

TEST_F(LocalStoreTest, CallbacksComeOnTheNextFrameAndACompletedPurchaseLeavesTheJournal) {
    Game game(dir);
    game.store.Initialize(game.listener, Catalogue());
    EXPECT_TRUE(game.listener.heard.empty()) << "never from inside the call";
    game.driver.RunFrame();
    ASSERT_EQ(game.listener.heard, std::vector<std::string>{"initialized"});
    ASSERT_EQ(game.listener.controller, &game.store);
    EXPECT_EQ(game.store.WithId("com.orvanegame.crystal1")->metadata.localizedPriceString, "$1.99");
    EXPECT_EQ(game.store.WithId("com.orvanegame.specialoffer1")->metadata.localizedPriceString, "$0.99");
    EXPECT_EQ(game.store.WithId("com.orvanegame.golden_case"), nullptr);

    // The request is in the journal as soon as the call returns, marked as not approved, before
    // any frame runs.
    game.store.InitiatePurchase("com.orvanegame.crystal2");
    EXPECT_EQ(ReadJournal().purchases,
              (std::vector<StoreJournalEntry>{{"local-1", "com.orvanegame.crystal2", false}}));
    EXPECT_EQ(game.store.Approve("com.orvanegame.crystal2"), "local-1") << "the purchase the game asked for";
    EXPECT_TRUE(ReadJournal().purchases.at(0).approved) << "paid is on the disk before the game hears of it";
    // With no open request for the product, approving creates a purchase under the next number.
    EXPECT_EQ(game.store.Approve("com.orvanegame.crystal1"), "local-2") << "one nobody asked for";
    game.driver.RunFrame();
    EXPECT_EQ(game.listener.heard,
              (std::vector<std::string>{"initialized", "purchase com.orvanegame.crystal2 local-1",
                                        "purchase com.orvanegame.crystal1 local-2"}));
    // The listener answered Complete to both, which removes them.
    EXPECT_TRUE(ReadJournal().purchases.empty());
    // The counter outlives the purchases it numbered: after local-1 and local-2 the next is 3, so
    // a number is not given out twice.
    EXPECT_EQ(ReadJournal().nextTransaction, 3);
}

TEST_F(LocalStoreTest, APurchaseLeftPendingIsDeliveredAgainAtTheNextStartUntilConfirmed) {
    {
        Game game(dir);
        game.listener.answer = PurchaseProcessingResult::Pending;
        game.Start();
        game.store.Approve("com.orvanegame.crystal1");
        game.store.Approve("com.orvanegame.crystal2");
        game.driver.RunFrames(3);
        // "initialized" and two purchases make three; the two further frames do not repeat a
        // purchase that is left pending.
        EXPECT_EQ(game.listener.heard.size(), 3u) << "once per run";
        // The product looked up by id carries no transaction, and the transaction is what
        // identifies a purchase to confirm.
        game.store.ConfirmPendingPurchase(*game.listener.controller->WithId("com.orvanegame.crystal1"));
        EXPECT_EQ(ReadJournal().purchases.size(), 2u) << "a product without its transaction confirms nothing";
        // A copy, so that setting the transaction does not alter the store's own product.
        Product bought = *game.store.WithId("com.orvanegame.crystal1");
        bought.transactionID = "local-1";
        game.store.ConfirmPendingPurchase(bought);
        EXPECT_EQ(ReadJournal().purchases,
                  (std::vector<StoreJournalEntry>{{"local-2", "com.orvanegame.crystal2", true}}));
        game.store.InitiatePurchase("com.orvanegame.specialoffer1");  // never answered: its dialog closes
    }
    // This listener answers Complete by default, so delivering local-2 again also closes it.
    // local-1 was confirmed and stays away, and the unanswered request vanishes without a
    // callback.
    Game next(dir);
    next.Start();
    EXPECT_EQ(next.listener.heard,
              (std::vector<std::string>{"initialized", "purchase com.orvanegame.crystal2 local-2"}));
    EXPECT_TRUE(ReadJournal().purchases.empty());
    // A purchase paid while the game was closed waits in the journal for the next start.
    next.store.Approve("com.orvanegame.crystal1");
    // No frame has run since the approval, so the purchase has not been delivered and is still in
    // the file.
    StoreJournal journal = ReadJournal();
    ASSERT_EQ(journal.purchases.size(), 1u);
}

TEST_F(LocalStoreTest, RefusedAndImpossiblePurchasesFailWithTheirReason) {
    Game game(dir);
    Console& console = Console::Current();
    Services::AddStoreConsoleCommands(console);
    // Run before the store is initialized, with a path in place of a product id; the command has
    // to refuse it.
    EXPECT_THROW(console.Execute("store approve ../store.json"), ConsoleError);
    game.Start();
    EXPECT_THROW(console.Execute("store approve com.orvanegame.golden_case"), ConsoleError) << "not sold";
    game.store.InitiatePurchase("com.orvanegame.golden_case");
    game.store.InitiatePurchase("com.orvanegame.crystal1");
    // The first request for this product is still open, so the second fails and the first stays as
    // it was.
    game.store.InitiatePurchase("com.orvanegame.crystal1");
    console.Execute("store pending");
    // The product that is not sold used up no number: the first accepted request is local-1.
    EXPECT_EQ(console.LastPrinted(), "local-1 com.orvanegame.crystal1 waits for the player");
    // Caught by hand instead of with EXPECT_THROW because the message matters: it has to name a
    // reason that would be accepted.
    try {
        console.Execute("store fail com.orvanegame.crystal1 Bored");
        ADD_FAILURE() << "an unknown reason is refused";
    } catch (const ConsoleError& error) {
        EXPECT_NE(std::string(error.what()).find("UserCancelled"), std::string::npos) << error.what();
    }
    console.Execute("store fail com.orvanegame.crystal1 UserCancelled");
    EXPECT_THROW(console.Execute("store fail com.orvanegame.crystal1 UserCancelled"), ConsoleError)
        << "none waits";
    game.driver.RunFrame();
    // The three failures arrive in one frame in the order they arose, whether they came from a
    // call or from the console.
    EXPECT_EQ(game.listener.heard,
              (std::vector<std::string>{"initialized", "failed com.orvanegame.golden_case ProductUnavailable",
                                        "failed com.orvanegame.crystal1 ExistingPurchasePending",
                                        "failed com.orvanegame.crystal1 UserCancelled"}));
    console.Execute("store pending");
    EXPECT_EQ(console.LastPrinted(), "no purchase is open");
    Services::RemoveStoreConsoleCommands(console);
}

TEST_F(LocalStoreTest, AnUnreadableJournalIsKeptAsideAndTheStoreStartsEmpty) {
    // JSON that breaks off in the middle, put in place before the store starts.
    std::ofstream(dir.Path() / "store.json") << "{\"purchases\": [";
    Game game(dir);
    game.Start();
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_NE(log.Texts(LogLevel::Error).at(0).find("store.json.unreadable-"), std::string::npos);
    int aside = 0;
    // The end of the kept file's name is not fixed here, so files are counted by prefix; rfind
    // with position 0 matches only at the start of the name.
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        aside += entry.path().filename().string().rfind("store.json.unreadable-", 0) == 0 ? 1 : 0;
    EXPECT_EQ(aside, 1);
    game.store.Approve("com.orvanegame.crystal1");
    EXPECT_EQ(ReadJournal().purchases.size(), 1u) << "a fresh journal beside the kept one";
}

struct JournalCase {
    const char* name;
    std::string text;
    bool readable;
    std::vector<StoreJournalEntry> purchases;
};

TEST(StoreJournalTest, ReadsOnlyWhatItsWriterGives) {
    // Text that is not JSON, or whose top level is not an object, is unreadable. An object is
    // readable even if its purchases are missing or are not a list, and bad entries are skipped
    // one by one: of the six in the long case only local-5 has text ids, a plain product name and
    // a known state.
    const std::vector<JournalCase> cases = {
        {"not JSON", "store", false, {}},
        {"an array", "[]", false, {}},
        {"no purchases", "{}", true, {}},
        {"purchases not a list", R"({"purchases": 3})", true, {}},
        {"both states",
         R"({"purchases": [{"transaction": "local-1", "product": "a.b", "state": "approved"},
                           {"transaction": "local-2", "product": "a.c", "state": "requested"}]})",
         true,
         {{"local-1", "a.b", true}, {"local-2", "a.c", false}}},
        {"bad entries skipped",
         R"({"purchases": [7, {"transaction": "local-1", "product": "a.b"},
                           {"transaction": "local-2", "product": "a.b", "state": "refunded"},
                           {"transaction": 3, "product": "a.b", "state": "approved"},
                           {"transaction": "local-4", "product": "../../data", "state": "approved"},
                           {"transaction": "local-5", "product": "a.b", "state": "approved"}]})",
         true,
         {{"local-5", "a.b", true}}},
        {"one transaction is one purchase",
         R"({"purchases": [{"transaction": "local-1", "product": "a.b", "state": "approved"},
                           {"transaction": "local-1", "product": "a.b", "state": "approved"}]})",
         true,
         {{"local-1", "a.b", true}}},
    };
    for (const JournalCase& c : cases) {
        // Starts as the opposite of the expected value, so a reader that leaves the flag alone
        // fails the case.
        bool readable = !c.readable;
        const StoreJournal journal = ReadStoreJournal(
            std::span(reinterpret_cast<const uint8_t*>(c.text.data()), c.text.size()), readable);
        EXPECT_EQ(readable, c.readable) << c.name;
        EXPECT_EQ(journal.purchases, c.purchases) << c.name;
    }
    // Writing and reading back must keep the counter, the order of the purchases and both states.
    const StoreJournal written{12, {{"local-3", "a.b", true}, {"local-11", "a.c", false}}};
    const std::string text = WriteStoreJournal(written);
    bool readable = false;
    EXPECT_EQ(
        ReadStoreJournal(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), readable),
        written);
}

}  // namespace
}  // namespace Orvane::Engine
