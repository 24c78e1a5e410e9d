#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Services/InAppPurchasing.h"
#include "Engine/Tasks/Task.h"

namespace Orvane::Engine {

// One purchase the local store holds: asked for by the game and waiting for the player ("requested"),
// or paid and not yet confirmed by the game ("approved").
struct StoreJournalEntry {
    std::string transaction;
    std::string product;
    bool approved = false;
    friend bool operator==(const StoreJournalEntry&, const StoreJournalEntry&) = default;
};

struct StoreJournal {
    int64_t nextTransaction = 1;
    std::vector<StoreJournalEntry> purchases;
    friend bool operator==(const StoreJournal&, const StoreJournal&) = default;
};

// The journal's bytes are outside input: entries not of the shape WriteStoreJournal gives are skipped;
// never throws. `readable` is false when the bytes are no JSON object at all.
StoreJournal ReadStoreJournal(std::span<const uint8_t> bytes, bool& readable);
std::string WriteStoreJournal(const StoreJournal& journal);

// The local stand-in for the platform's store. The player's side is the console: a purchase the game
// starts waits until "store approve ID" pays it or "store fail ID REASON" refuses it; "store approve"
// also pays for a product nobody asked for, as a purchase made outside the game; one left unanswered is
// dropped at the next start, as the store's dialog closes with the game. Open purchases live in
// the journal "store.json" of the persistent data directory, rewritten whole (temp file and rename) on
// every change, so a paid purchase the game has not confirmed is delivered again at the next start, as
// a real store does. A journal that cannot be read is kept aside and the store starts empty.
class LocalPurchaseService final : public IPurchaseService,
                                   public IStoreController,
                                   public IExtensionProvider {
public:
    static constexpr std::string_view FileName = "store.json";
    // Local prices come from this asset ({"prices": {"product id": "price text"}}); others cost this.
    static constexpr std::string_view PricesAsset = "Store/LocalStorePrices";
    static constexpr std::string_view DefaultPrice = "$0.99";

    void Initialize(IDetailedStoreListener& listener, const PurchaseConfiguration& configuration) override;
    void Detach(IDetailedStoreListener& listener) override;

    const std::vector<Product>& Products() const override { return products_; }
    const Product* WithId(std::string_view id) const override;
    void InitiatePurchase(std::string_view productId) override;
    void ConfirmPendingPurchase(const Product& product) override;

    // The player pays: the purchase the game asked for, or a new one. Returns its transaction id. Throws
    // ConsoleError for an id the initialised store does not sell or that is no product id at all.
    std::string Approve(std::string_view productId);
    // The player refuses the purchase the game asked for; throws ConsoleError when none waits.
    void Fail(std::string_view productId, PurchaseFailureReason reason);
    // Open purchases, oldest first.
    std::vector<StoreJournalEntry> Open();
    bool IsInitialized() const { return listener_ != nullptr; }

private:
    void Load();
    void Save();
    void Deliver(const std::string& transaction);
    // Callbacks go out on the next frame, in order, never from inside the call that caused them.
    void Post(std::function<void()> callback);
    Task<void> FlushNextFrame();
    void PostFailure(std::string productId, PurchaseFailureReason reason, std::string message);
    StoreJournalEntry* Find(std::string_view transaction);
    StoreJournalEntry* Requested(std::string_view productId);

    IDetailedStoreListener* listener_ = nullptr;
    std::vector<Product> products_;
    StoreJournal journal_;
    bool loaded_ = false;
    bool kept_ = false;  // the journal could be neither read nor kept aside: nothing is written over it
    // Answered "pending" in this run: left to ConfirmPendingPurchase or the next start.
    std::vector<std::string> heldByGame_;
    std::vector<std::function<void()>> queue_;
    bool flushScheduled_ = false;
};

}  // namespace Orvane::Engine
