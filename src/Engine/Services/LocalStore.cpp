/*
 * Purchases move through journal entries: InitiatePurchase adds an unapproved one, Approve marks
 * it approved, and Deliver offers it to the listener, which either completes it or leaves it for
 * ConfirmPendingPurchase. Load fills journal_ once per service object, and changes to it are
 * written back by Save. Results for the game pass through Post into queue_ and run a frame later
 * in FlushNextFrame, so the callbacks look at listener_ again, and Deliver at the journal too,
 * because both may have changed meanwhile. The game must call Initialize before it can buy, but
 * the console can approve a purchase earlier and Initialize then delivers it.
 */
#include "Engine/Services/LocalStore.h"

#include <algorithm>
#include <array>
#include <exception>
#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/AssetJson.h"
#include "Engine/Clock.h"
#include "Engine/Console/Console.h"
#include "Engine/Files.h"
#include "Engine/Log.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Services/ServiceSlot.h"
#include "Engine/Tasks/Awaiters.h"
#include "Engine/Text/Printable.h"

namespace Orvane::Engine {
namespace {

using Json = nlohmann::json;

// A name's position is its PurchaseFailureReason value: NameOf and TryParse cast between the two,
// so the order here must follow the enum. "Unknown" has to stay last, as NameOf falls back to the
// last name.
constexpr std::array<std::string_view, 8> ReasonNames = {
    "PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable",   "SignatureInvalid",
    "UserCancelled",         "PaymentDeclined",         "DuplicateTransaction", "Unknown"};

ServiceSlot<IPurchaseService, LocalPurchaseService>& StoreSlot() {
    return CurrentServiceSlot<IPurchaseService, LocalPurchaseService>();
}

// Product ids as stores take them: short, and nothing a log line or a file could trip over.
bool IsProductId(std::string_view id) {
    // ReadStoreJournal puts transaction ids through this check as well, so the "local-12" form
    // made below must keep to these characters. An empty id, one of 101 characters or one with a
    // space or a non-ASCII byte fails.
    return !id.empty() && id.size() <= 100 && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
               c == '_' || c == '-';
    });
}

// With {"prices": {"gems.small": "$1.99"}} in the asset, "gems.small" costs "$1.99" and an id not
// listed there costs DefaultPrice. An exception on the way is logged and also ends in
// DefaultPrice, so a bad price asset cannot stop Initialize.
std::string LocalPrice(std::string_view productId) {
    try {
        AssetDatabase& assets = AssetDatabase::Main();
        if (assets.Contains(LocalPurchaseService::PricesAsset)) {
            const AssetNode prices = assets.Root(LocalPurchaseService::PricesAsset).Field("prices");
            const std::string id(productId);
            if (prices.Has(id))
                return prices.Field(id).AsString();
        }
    } catch (const std::exception& error) {
        Log::Warning(fmt::format("Local store prices unreadable: {}", error.what()));
    }
    return std::string(LocalPurchaseService::DefaultPrice);
}

// "store.json.unreadable-20260301T090000Z": sorts by time and says when the bad journal was found.
std::string AsideName(DateTime now, int attempt) {
    std::string name =
        fmt::format("{}.unreadable-{:04}{:02}{:02}T{:02}{:02}{:02}Z", LocalPurchaseService::FileName,
                    now.Year(), now.Month(), now.Day(), now.Hour(), now.Minute(), now.Second());
    // The first attempt has no suffix and the second ends in "-2", which keeps apart journals set
    // aside within the same second.
    if (attempt > 1)
        name += fmt::format("-{}", attempt);
    return name;
}

// The slot may hold a service installed by SetPurchasing, which has no player's side to drive. The
// console commands then end in a ConsoleError instead of acting on a store the game does not use.
LocalPurchaseService& LocalStore() {
    auto* local = dynamic_cast<LocalPurchaseService*>(&Services::Purchasing());
    if (local == nullptr)
        throw ConsoleError("the game's store is not the local one");
    return *local;
}

}  // namespace

std::string_view NameOf(PurchaseFailureReason reason) {
    const auto index = static_cast<std::size_t>(reason);
    // The unsigned index turns a negative value into a huge one, so this one comparison catches
    // values on both sides of the table.
    return index < ReasonNames.size() ? ReasonNames[index] : ReasonNames.back();
}

// The match is exact and case-sensitive. On false, `reason` keeps the value the caller gave it.
bool TryParse(std::string_view text, PurchaseFailureReason& reason) {
    for (std::size_t i = 0; i < ReasonNames.size(); ++i) {
        if (ReasonNames[i] == text) {
            reason = static_cast<PurchaseFailureReason>(i);
            return true;
        }
    }
    return false;
}

StoreJournal ReadStoreJournal(std::span<const uint8_t> bytes, bool& readable) {
    StoreJournal journal;
    // The last argument turns exceptions off: malformed text, and empty input too, gives a
    // discarded value, which is no object and so makes `readable` false.
    const Json root = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    readable = root.is_object();
    if (!readable)
        return journal;
    // A missing, non-integer, zero or negative counter leaves the default of 1 in place.
    if (const auto next = root.find("nextTransaction");
        next != root.end() && next->is_number_integer() && next->get<int64_t>() > 0)
        journal.nextTransaction = next->get<int64_t>();
    const auto purchases = root.find("purchases");
    if (purchases == root.end() || !purchases->is_array())
        return journal;
    for (const Json& item : *purchases) {
        if (!item.is_object())
            continue;
        const auto transaction = item.find("transaction");
        const auto product = item.find("product");
        const auto state = item.find("state");
        // The types are checked before the get calls below, which would throw on a mismatch. A bad
        // entry costs only itself; the entries around it are still read.
        if (transaction == item.end() || !transaction->is_string() || product == item.end() ||
            !product->is_string() || state == item.end() || !state->is_string())
            continue;
        const std::string stateText = state->get<std::string>();
        if (stateText != "requested" && stateText != "approved")
            continue;
        StoreJournalEntry entry{transaction->get<std::string>(), product->get<std::string>(),
                                stateText == "approved"};
        // These ids go into log lines and console output, so they must pass the same check as an
        // id typed at the console.
        if (!IsProductId(entry.transaction) || !IsProductId(entry.product))
            continue;
        // One transaction is one purchase, however often the file names it.
        if (std::none_of(
                journal.purchases.begin(), journal.purchases.end(),
                [&](const StoreJournalEntry& held) { return held.transaction == entry.transaction; }))
            journal.purchases.push_back(std::move(entry));
    }
    return journal;
}

// The keys and the two state words must stay those ReadStoreJournal looks for, since it skips
// entries with another state.
std::string WriteStoreJournal(const StoreJournal& journal) {
    Json purchases = Json::array();
    for (const StoreJournalEntry& entry : journal.purchases)
        purchases.push_back({{"transaction", entry.transaction},
                             {"product", entry.product},
                             {"state", entry.approved ? "approved" : "requested"}});
    const Json root = {{"nextTransaction", journal.nextTransaction}, {"purchases", purchases}};
    // Indented by two spaces. With the replace handler, invalid UTF-8 in a string becomes the
    // replacement character; the default handler would throw and the whole journal would go
    // unwritten.
    return root.dump(2, ' ', false, Json::error_handler_t::replace);
}

void LocalPurchaseService::Initialize(IDetailedStoreListener& listener,
                                      const PurchaseConfiguration& configuration) {
    // Tested before anything changes, so a second call leaves the running store as it was. Detach
    // clears listener_, and after that another Initialize is accepted.
    if (listener_ != nullptr)
        throw std::logic_error("The store is initialised once per game");
    // The journal must be in memory before the unanswered entries are dropped and the paid ones
    // are queued below.
    Load();
    // A purchase the player had not answered was a dialog, and it closed with the game.
    if (std::erase_if(journal_.purchases, [](const StoreJournalEntry& entry) { return !entry.approved; }) >
        0) {
        Log::Info("Store: purchases left unanswered at the last quit are dropped");
        Save();
    }
    products_.clear();
    for (const ProductDefinition& definition : configuration.products) {
        // When the configuration names an id twice, the first definition wins; WithId could never
        // find the second.
        if (WithId(definition.id) != nullptr)
            continue;
        Product product;
        product.definition = definition;
        product.metadata.localizedPriceString = LocalPrice(definition.id);
        product.metadata.localizedTitle = definition.id;
        products_.push_back(std::move(product));
    }
    listener_ = &listener;
    Log::Info(fmt::format("Store initialised (local) with {} products", products_.size()));
    // Queued ahead of the deliveries, so the listener hears OnInitialized before its first
    // ProcessPurchase. The listener is tested again when the callback runs, as Detach may have
    // come in between.
    Post([this] {
        if (listener_ != nullptr)
            listener_->OnInitialized(*this, *this);
    });
    // What was paid and never confirmed comes first, as a real store hands it over at start-up.
    for (const StoreJournalEntry& entry : journal_.purchases)
        if (entry.approved && WithId(entry.product) != nullptr)
            Post([this, transaction = entry.transaction] { Deliver(transaction); });
}

// A listener that is not the current one changes nothing, so an old listener going away late
// cannot cut off its successor. Callbacks already queued stay in the queue and find listener_ null
// when they run.
void LocalPurchaseService::Detach(IDetailedStoreListener& listener) {
    if (listener_ == &listener)
        listener_ = nullptr;
}

// The pointer leads into products_ and holds until Initialize fills that list again. A linear
// search; null when the id is not sold.
const Product* LocalPurchaseService::WithId(std::string_view id) const {
    const auto found = std::find_if(products_.begin(), products_.end(),
                                    [&](const Product& p) { return p.definition.id == id; });
    return found != products_.end() ? &*found : nullptr;
}

// Ends either in a posted failure or in a journal entry that waits for Approve or Fail; on success
// the game hears nothing yet. Without a listener there is nobody to answer, so the call does
// nothing.
void LocalPurchaseService::InitiatePurchase(std::string_view productId) {
    if (listener_ == nullptr)
        return;
    if (WithId(productId) == nullptr) {
        PostFailure(std::string(productId), PurchaseFailureReason::ProductUnavailable,
                    "the store does not sell it");
        return;
    }
    // Only unapproved entries count here. A purchase of the same product that is paid but not yet
    // confirmed does not block a new one.
    if (Requested(productId) != nullptr) {
        PostFailure(std::string(productId), PurchaseFailureReason::ExistingPurchasePending,
                    "a purchase of it already waits");
        return;
    }
    Load();
    // With nextTransaction at 7 the entry becomes "local-7" and the counter 8. The Save below
    // writes both together, so the next start goes on from 8.
    StoreJournalEntry entry{fmt::format("local-{}", journal_.nextTransaction++), std::string(productId),
                            false};
    Log::Info(
        fmt::format("Store: purchase {0} of {1} waits for the player (store approve {1}, or store fail {1} "
                    "REASON)",
                    entry.transaction, entry.product));
    journal_.purchases.push_back(std::move(entry));
    Save();
}

// Matches by transaction id, which Deliver sets on the copy it passes to the listener. The game
// must therefore hand back that product and not one from Products(). An unknown, already confirmed
// or unapproved transaction changes nothing on disk.
void LocalPurchaseService::ConfirmPendingPurchase(const Product& product) {
    Load();
    const auto erased = std::erase_if(journal_.purchases, [&](const StoreJournalEntry& entry) {
        return entry.approved && entry.transaction == product.transactionID;
    });
    // Done even when no entry was erased, so the id does not linger in the list of held purchases.
    std::erase(heldByGame_, product.transactionID);
    if (erased == 0)
        return;
    Log::Info(fmt::format("Store: purchase {} of {} confirmed", Printable(product.transactionID),
                          Printable(product.definition.id)));
    Save();
}

std::string LocalPurchaseService::Approve(std::string_view productId) {
    if (!IsProductId(productId))
        throw ConsoleError(fmt::format("\"{}\" is no product id", Printable(productId)));
    // Before Initialize there is no catalogue to check against, so any well-formed id is accepted.
    // Initialize delivers the purchase later if its configuration sells the product.
    if (listener_ != nullptr && WithId(productId) == nullptr)
        throw ConsoleError(fmt::format("the store does not sell {}", productId));
    Load();
    StoreJournalEntry* entry = Requested(productId);
    // With no request waiting, a purchase is made on the spot. Approving the same product twice
    // thus gives two transactions, say "local-3" and "local-4", because the first is no longer
    // unapproved when the second call searches.
    if (entry == nullptr) {
        journal_.purchases.push_back(
            {fmt::format("local-{}", journal_.nextTransaction++), std::string(productId), false});
        entry = &journal_.purchases.back();
    }
    entry->approved = true;
    // A copy, because `entry` points into journal_.purchases and the callback runs a frame later,
    // when that entry may have moved or gone.
    std::string transaction = entry->transaction;
    // On the disk before the game hears of it: a crash from here on delivers it at the next start.
    Save();
    Log::Info(fmt::format("Store: purchase {} of {} paid", transaction, productId));
    if (listener_ != nullptr)
        Post([this, transaction] { Deliver(transaction); });
    return transaction;
}

// Reaches only unapproved purchases: once paid, a purchase can no longer be refused here.
void LocalPurchaseService::Fail(std::string_view productId, PurchaseFailureReason reason) {
    Load();
    StoreJournalEntry* entry = Requested(productId);
    if (entry == nullptr)
        throw ConsoleError(fmt::format("no purchase of {} waits for the player", Printable(productId)));
    // Copied before the erase, since `entry` points into the vector that erase_if is about to
    // shift.
    const std::string transaction = entry->transaction;
    std::erase_if(journal_.purchases,
                  [&](const StoreJournalEntry& held) { return held.transaction == transaction; });
    Save();
    Log::Info(fmt::format("Store: purchase {} of {} failed: {}", transaction, productId, NameOf(reason)));
    PostFailure(std::string(productId), reason, "refused by the player");
}

// Takes its strings by value and moves them into the callback, which outlives the call and so must
// not hold the caller's string_view.
void LocalPurchaseService::PostFailure(std::string productId, PurchaseFailureReason reason,
                                       std::string message) {
    Post([this, id = std::move(productId), reason, message = std::move(message)] {
        if (listener_ == nullptr)
            return;
        const Product* known = WithId(id);
        // InitiatePurchase also reports ids the store does not sell. For those the listener gets a
        // product made up on the spot, with the id and the type Consumable, so it always receives
        // a product.
        const Product product =
            known != nullptr ? *known : Product{{id, ProductType::Consumable}, {}, false, {}};
        listener_->OnPurchaseFailed(product, PurchaseFailureDescription{id, reason, message});
    });
}

std::vector<StoreJournalEntry> LocalPurchaseService::Open() {
    Load();
    return journal_.purchases;
}

// `transaction` is the string captured by the queued callback, not the one in the journal, so it
// stays valid after the entry is erased below.
void LocalPurchaseService::Deliver(const std::string& transaction) {
    const StoreJournalEntry* entry = Find(transaction);
    // A frame has passed since this was posted. The purchase may have been confirmed, the listener
    // detached or the transaction already answered with Pending, and in each case it must not be
    // offered now.
    if (listener_ == nullptr || entry == nullptr || !entry->approved ||
        std::find(heldByGame_.begin(), heldByGame_.end(), transaction) != heldByGame_.end())
        return;
    const Product* known = WithId(entry->product);
    if (known == nullptr)
        return;
    // A copy of the catalogue product, so the transaction id does not end up in products_.
    PurchaseEvent purchase{*known};
    purchase.purchasedProduct.transactionID = transaction;
    // The listener may call back into the store from here, for instance to confirm, and change
    // journal_.purchases. `entry` and `known` are therefore not used after this line.
    const PurchaseProcessingResult result = listener_->ProcessPurchase(purchase);
    if (result == PurchaseProcessingResult::Pending) {
        // Remembered in memory only. The entry stays approved in the journal, so nothing needs
        // saving and the next start offers it again.
        heldByGame_.push_back(transaction);
        Log::Info(fmt::format("Store: purchase {} of {} left pending by the game", transaction,
                              purchase.purchasedProduct.definition.id));
        return;
    }
    std::erase_if(journal_.purchases,
                  [&](const StoreJournalEntry& held) { return held.transaction == transaction; });
    Log::Info(fmt::format("Store: purchase {} of {} complete", transaction,
                          purchase.purchasedProduct.definition.id));
    Save();
}

// One flush serves everything posted before it runs: three posts within a frame start one
// FlushNextFrame, which calls them in the order they came.
void LocalPurchaseService::Post(std::function<void()> callback) {
    queue_.push_back(std::move(callback));
    if (flushScheduled_)
        return;
    flushScheduled_ = true;
    Forget(FlushNextFrame());
}

Task<void> LocalPurchaseService::FlushNextFrame() {
    co_await NextFrame();
    // Cleared before the callbacks run. Were it still set, a Post from inside a callback would
    // start no flush and its entry would stay in the queue.
    flushScheduled_ = false;
    // A callback may post more: those wait for the frame after.
    std::vector<std::function<void()>> due = std::exchange(queue_, {});
    for (std::function<void()>& callback : due)
        callback();
}

// The pointer is good only until journal_.purchases next grows or shrinks.
StoreJournalEntry* LocalPurchaseService::Find(std::string_view transaction) {
    const auto found =
        std::find_if(journal_.purchases.begin(), journal_.purchases.end(),
                     [&](const StoreJournalEntry& entry) { return entry.transaction == transaction; });
    return found != journal_.purchases.end() ? &*found : nullptr;
}

// Gives the oldest unapproved purchase of the product, or null. InitiatePurchase relies on it to
// keep at most one such purchase per product.
StoreJournalEntry* LocalPurchaseService::Requested(std::string_view productId) {
    Load();
    const auto found =
        std::find_if(journal_.purchases.begin(), journal_.purchases.end(),
                     [&](const StoreJournalEntry& e) { return !e.approved && e.product == productId; });
    return found != journal_.purchases.end() ? &*found : nullptr;
}

void LocalPurchaseService::Load() {
    if (loaded_)
        return;
    // Set before the reading, so a failed load is not tried again. A second try could replace
    // purchases made since then.
    loaded_ = true;
    const Files& files = Files::Persistent();
    bool readable = false;
    std::string why;
    try {
        const std::optional<std::vector<uint8_t>> bytes = files.ReadAllBytes(FileName);
        // No file is the normal first start: journal_ keeps its defaults and a later Save creates
        // the file.
        if (!bytes)
            return;
        journal_ = ReadStoreJournal(*bytes, readable);
        if (readable)
            return;
        why = "it is no store journal";
    } catch (const std::exception& error) {
        why = error.what();
    }
    journal_ = {};
    // Kept aside rather than written over: what it held may be a player's paid purchase.
    const DateTime now = Clock::UtcNow();
    // Ten names at most are tried. An existing file is passed over so that an earlier journal set
    // aside is not replaced; a rename that throws ends the search at once.
    for (int attempt = 1; attempt <= 10; ++attempt) {
        const std::string aside = AsideName(now, attempt);
        if (files.Exists(aside))
            continue;
        try {
            files.Rename(FileName, aside);
            Log::Error(fmt::format("{} cannot be read ({}); it is kept as {} and the store starts empty",
                                   FileName, why, aside));
            return;
        } catch (const std::exception& error) {
            why += fmt::format("; keeping it aside failed: {}", error.what());
            break;
        }
    }
    // Reached when the rename failed or all ten names were taken. From here on Save does nothing.
    kept_ = true;
    Log::Error(
        fmt::format("{} cannot be read ({}); it is left as it is and the store keeps this run's purchases in "
                    "memory",
                    FileName, why));
}

void LocalPurchaseService::Save() {
    if (kept_)
        return;
    // A failed write is logged and the caller goes on with journal_ in memory. Each Save writes
    // the whole journal, so the next one that succeeds also covers this change.
    try {
        const std::string text = WriteStoreJournal(journal_);
        Files::Persistent().WriteAtomically(
            FileName, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    } catch (const std::exception& error) {
        Log::Error(fmt::format("The store journal cannot be written: {}", error.what()));
    }
}

namespace Services {

IPurchaseService& Purchasing() {
    return StoreSlot().Get();
}

IPurchaseService* SetPurchasing(IPurchaseService* service) {
    return StoreSlot().Set(service);
}

// Being noexcept it suits a destructor. It goes through TryCurrent and TryGet and does nothing
// when either gives null, as when no runtime is current.
void DetachFromPurchasing(IDetailedStoreListener& listener) noexcept {
    Runtime* runtime = Runtime::TryCurrent();
    if (runtime == nullptr)
        return;
    if (auto* slot = runtime->TryGet<ServiceSlot<IPurchaseService, LocalPurchaseService>>())
        slot->Get().Detach(listener);
}

void AddStoreConsoleCommands(Console& console) {
    console.AddCommand("store approve", "PRODUCT: pays for a purchase of PRODUCT at the local store", 1, 1,
                       [](Console& c, const Console::Arguments& a) {
                           const std::string transaction = LocalStore().Approve(a.words[0]);
                           c.Print(fmt::format("approved {} ({})", a.words[0], transaction));
                       });
    console.AddCommand(
        "store fail", "PRODUCT REASON: refuses the purchase of PRODUCT that waits", 2, 2,
        [](Console& c, const Console::Arguments& a) {
            PurchaseFailureReason reason{};
            // Parsed before the store is touched, so a mistyped reason leaves the purchase waiting
            // and the error lists the accepted names.
            if (!TryParse(a.words[1], reason))
                throw ConsoleError(fmt::format("no failure reason \"{}\"; one of: {}", Printable(a.words[1]),
                                               fmt::join(ReasonNames, ", ")));
            LocalStore().Fail(a.words[0], reason);
            c.Print(fmt::format("failed {} ({})", a.words[0], NameOf(reason)));
        });
    console.AddCommand("store pending", ": lists the purchases the local store holds open", 0, 0,
                       [](Console& c, const Console::Arguments&) {
                           const std::vector<StoreJournalEntry> open = LocalStore().Open();
                           if (open.empty()) {
                               c.Print("no purchase is open");
                               return;
                           }
                           std::string text;
                           // One line per purchase, such as "local-3 gems.small paid", with a line
                           // break only between lines.
                           for (const StoreJournalEntry& entry : open)
                               text += fmt::format("{}{} {} {}", text.empty() ? "" : "\n", entry.transaction,
                                                   entry.product,
                                                   entry.approved ? "paid" : "waits for the player");
                           c.Print(std::move(text));
                       });
}

// The names must match those in AddStoreConsoleCommands; a command added there needs its removal
// here.
void RemoveStoreConsoleCommands(Console& console) {
    console.RemoveCommand("store approve");
    console.RemoveCommand("store fail");
    console.RemoveCommand("store pending");
}

}  // namespace Services
}  // namespace Orvane::Engine
