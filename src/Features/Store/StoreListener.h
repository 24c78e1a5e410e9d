#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Providers/DataProvider.h"
#include "Engine/Services/InAppPurchasing.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::Store {

class StoreData;

// The game's side of the platform's purchase service. A delivered purchase is granted through the
// product model registered under its id, the grant and its transaction id are written to the save file
// at once, and only then is the store told "complete": a crash in between delivers the purchase again at
// the next start, where the remembered transaction is completed without a second grant. A purchase that
// granted nothing stays open at the store.
class StoreListener final : public Core::DataProvider, public Engine::IDetailedStoreListener {
public:
    Engine::IExtensionProvider* extensions = nullptr;
    Engine::IStoreController* controller = nullptr;
    Core::GameContext* ctx = nullptr;
    bool initialized = false;

    StoreListener() = default;
    ~StoreListener() override;
    StoreListener(const StoreListener&) = delete;
    StoreListener& operator=(const StoreListener&) = delete;

    // Starts Init without waiting for it and publishes the listener.
    Engine::Task<void> Provide(Core::GameContext& gameContext) override;
    void Dispose(Core::GameContext& gameContext) override;

    // Once the game services platform is ready and one more second of game time has passed, initialises
    // the purchase service with the catalogue.
    Engine::Task<void> Init();
    // Does nothing until the store is initialised.
    void InitiatePurchase(std::string_view productId, Core::GameContext& context);
    bool IsStoreInitialized() const { return initialized; }
    // nullptr for an id the store does not hold, and before initialisation.
    const Engine::Product* GetProductData(std::string_view productId) const;

    // The product ids to sell, in the fixed order, without those that cannot be granted now (the loot
    // cases while there are none).
    static std::vector<std::string> Catalogue(Core::GameContext& context);

    void OnInitialized(Engine::IStoreController& storeController,
                       Engine::IExtensionProvider& provider) override;
    void OnInitializeFailed(Engine::InitializationFailureReason reason) override;
    void OnInitializeFailed(Engine::InitializationFailureReason reason, std::string_view message) override;
    Engine::PurchaseProcessingResult ProcessPurchase(const Engine::PurchaseEvent& purchase) override;
    void OnPurchaseFailed(const Engine::Product& product, Engine::PurchaseFailureReason reason) override;
    void OnPurchaseFailed(const Engine::Product& product,
                          const Engine::PurchaseFailureDescription& description) override;

    // Purchases granted and answered "pending" until a save holding them reaches the file.
    int32_t AwaitingSave() const { return static_cast<int32_t>(awaitingSave_.size()); }

private:
    // True when a save written after the grant holds it.
    bool SaveWritten(int32_t writtenBefore) const;
    Engine::Task<void> ConfirmOnceSaved(Engine::Product product, int32_t writtenBefore);
    StoreData* Data() const;

    Engine::CancellationTokenSource lifetime_;
    std::vector<std::string> awaitingSave_;
    bool published_ = false;
};

// For buy buttons: starts the purchase of the product registered under the id, as its model does
// (counting the shop activity). False when no model sells the id.
bool BuyProduct(Core::GameContext& ctx, std::string_view productId);
// The store's localised price of the product, or "..." while the store is not initialised.
std::string PriceText(Core::GameContext& ctx, std::string_view productId);

}  // namespace Orvane::Features::Store
