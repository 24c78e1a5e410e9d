#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Engine {

class Console;

enum class ProductType : uint8_t { Consumable, NonConsumable, Subscription };

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

// What the platform's store tells of a product, in the player's language and currency.
struct ProductMetadata {
    std::string localizedPriceString;
    std::string localizedTitle;
    std::string isoCurrencyCode;
    double localizedPrice = 0.0;
};

// A product of the store; a bought one carries its transaction.
struct Product {
    ProductDefinition definition;
    ProductMetadata metadata;
    bool availableToPurchase = true;
    std::string transactionID;  // empty unless bought
};

struct PurchaseEvent {
    Product purchasedProduct;
};

// "Pending" keeps the purchase open at the store: it is delivered again at the next initialisation
// until the game confirms it.
enum class PurchaseProcessingResult : uint8_t { Complete, Pending };

enum class InitializationFailureReason : uint8_t { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason : uint8_t {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

std::string_view NameOf(PurchaseFailureReason reason);
// False for a text that names no reason.
bool TryParse(std::string_view text, PurchaseFailureReason& reason);

struct PurchaseFailureDescription {
    std::string productId;
    PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
    std::string message;
};

// The products to sell, in the order they were added.
struct PurchaseConfiguration {
    std::vector<ProductDefinition> products;
    void AddProduct(std::string id, ProductType type) { products.push_back({std::move(id), type}); }
};

// Handed to the listener once the store is initialised.
class IStoreController {
public:
    virtual ~IStoreController() = default;
    virtual const std::vector<Product>& Products() const = 0;
    // nullptr for an id the store does not sell.
    virtual const Product* WithId(std::string_view id) const = 0;
    virtual void InitiatePurchase(std::string_view productId) = 0;
    // Completes a purchase that ProcessPurchase answered with Pending.
    virtual void ConfirmPendingPurchase(const Product& product) = 0;
};

// Platform extras (receipts, deferred purchases); the game asks nothing of them.
class IExtensionProvider {
public:
    virtual ~IExtensionProvider() = default;
};

// The store calls back on the main thread, from inside the frame loop.
class IDetailedStoreListener {
public:
    virtual ~IDetailedStoreListener() = default;
    virtual void OnInitialized(IStoreController& controller, IExtensionProvider& extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason, std::string_view message) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEvent& purchase) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
    virtual void OnPurchaseFailed(const Product& product, const PurchaseFailureDescription& description) = 0;
};

// The platform's in-app purchase service.
class IPurchaseService {
public:
    virtual ~IPurchaseService() = default;
    // Once per game. The listener must stay until Detach.
    virtual void Initialize(IDetailedStoreListener& listener, const PurchaseConfiguration& configuration) = 0;
    // Nothing reaches the listener afterwards.
    virtual void Detach(IDetailedStoreListener& listener) = 0;
};

namespace Services {
// The current game's purchase service: the local store unless replaced. Main thread only.
IPurchaseService& Purchasing();
// Installs a service (nullptr restores the local one) and returns the previous override or nullptr.
IPurchaseService* SetPurchasing(IPurchaseService* service);
// Detaches the listener from the current game's service, if there still is one; for destructors.
void DetachFromPurchasing(IDetailedStoreListener& listener) noexcept;
// The console's "store approve|fail|pending", which drive the local store.
void AddStoreConsoleCommands(Console& console);
void RemoveStoreConsoleCommands(Console& console);
}  // namespace Services

}  // namespace Orvane::Engine
