/*
 * Connects the game to the platform's purchase service, from the product catalogue to the
 * confirmed grant. Provide starts Init, which waits for the services and registers the catalogue;
 * the service answers through OnInitialized, and only then do purchases and prices work. A
 * delivered purchase enters ProcessPurchase, which grants it through its product model, records
 * the transaction and forces a save. If that save is not written at once, ConfirmOnceSaved waits
 * for it and confirms later, with awaitingSave_ marking the purchase in the meantime.
 */
#include "Features/Store/StoreListener.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "Core/Commands/Command.h"
#include "Core/Commands/SaveDataCommand.h"
#include "Core/Context/GameContext.h"
#include "Core/Repositories/RepositoryExtensions.h"
#include "Core/Saving/GameDataProvider.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Console/Console.h"
#include "Engine/Log.h"
#include "Engine/Time.h"
#include "Engine/Services/GameServices.h"
#include "Engine/Tasks/Awaiters.h"
#include "Engine/Text/Printable.h"
#include "Features/Store/IStoreProduct.h"
#include "Features/Store/ProductIds.h"
#include "Features/Store/StoreProducts.h"
#include "Features/Store/StoreRepository.h"

namespace Orvane::Features::Store {
namespace {

// Product models are found by the hash of their product id; the result stays null when none is
// registered.
IStoreProduct* ProductOf(Core::GameContext& ctx, std::string_view productId) {
    IStoreProduct* product = nullptr;
    Core::TryGet(ctx.GetKeyBin<IStoreProduct*>(), Core::StringHash(productId), product);
    return product;
}

}  // namespace

StoreListener::~StoreListener() {
    Engine::Services::DetachFromPurchasing(*this);
}

Engine::Task<void> StoreListener::Provide(Core::GameContext& gameContext) {
    // Set before Init starts, because Init builds the catalogue from this context.
    ctx = &gameContext;
    Engine::Forget(Init());
    gameContext.Set<StoreListener>(this);
    published_ = true;
    Engine::Services::AddStoreConsoleCommands(Engine::Console::Current());
    co_return;
}

void StoreListener::Dispose(Core::GameContext& gameContext) {
    // Cancels the token held by Init and the confirmation tasks before detaching, so that neither
    // carries on with a context being torn down. The published_ flag keeps a second call from
    // unpublishing twice.
    lifetime_.Cancel();
    Engine::Services::DetachFromPurchasing(*this);
    if (published_) {
        gameContext.Unset<StoreListener>(this);
        Engine::Services::RemoveStoreConsoleCommands(Engine::Console::Current());
        published_ = false;
    }
}

Engine::Task<void> StoreListener::Init() {
    const Engine::CancellationToken alive = lifetime_.Token();
    initialized = false;
    while (!Engine::Services::GameServices().IsInitialized())
        co_await Engine::NextFrame(alive);
    co_await Engine::Delay(1.0, alive);
    Engine::PurchaseConfiguration configuration;
    // The catalogue is built after the waits, so what can be granted at this moment decides what
    // is sold. Consumable products can be bought repeatedly.
    for (std::string& id : Catalogue(*ctx))
        configuration.AddProduct(std::move(id), Engine::ProductType::Consumable);
    Engine::Services::Purchasing().Initialize(*this, configuration);
}

void StoreListener::InitiatePurchase(std::string_view productId, Core::GameContext& context) {
    // Later deliveries are granted in this context, as ProcessPurchase reads the same field.
    ctx = &context;
    if (initialized && controller != nullptr)
        controller->InitiatePurchase(productId);
}

const Engine::Product* StoreListener::GetProductData(std::string_view productId) const {
    return initialized && controller != nullptr ? controller->WithId(productId) : nullptr;
}

std::vector<std::string> StoreListener::Catalogue(Core::GameContext& context) {
    std::vector<std::string> ids;
    for (const std::string_view id : ProductIds::All) {
        // Selling what cannot be granted would take the money for nothing.
        const auto* offer = dynamic_cast<const LootCaseOfferModel*>(ProductOf(context, id));
        // The cast gives null for other products and for ids without a model, so those stay in the
        // list; only a loot case offer without a case is left out.
        if (offer != nullptr && !offer->HasCase(context))
            continue;
        ids.emplace_back(id);
    }
    return ids;
}

void StoreListener::OnInitialized(Engine::IStoreController& storeController,
                                  Engine::IExtensionProvider& provider) {
    // This flag opens InitiatePurchase and GetProductData; the controller and provider belong to
    // the purchase service and are only borrowed.
    initialized = true;
    controller = &storeController;
    extensions = &provider;
}

// Failure needs no clean-up: the flag stays false, so purchases do nothing and prices read "...".
void StoreListener::OnInitializeFailed(Engine::InitializationFailureReason) {}

void StoreListener::OnInitializeFailed(Engine::InitializationFailureReason, std::string_view) {}

// Answers Complete only if a save holding the grant is written during this call. Every other path
// answers Pending, which keeps the purchase open at the store.
Engine::PurchaseProcessingResult StoreListener::ProcessPurchase(const Engine::PurchaseEvent& purchase) {
    using Engine::PurchaseProcessingResult;
    const Engine::Product& product = purchase.purchasedProduct;
    const std::string& productId = product.definition.id;
    const std::string& transaction = product.transactionID;
    StoreRepository* repository = ctx != nullptr ? ctx->Find<StoreRepository>() : nullptr;
    Core::GameDataProvider* save = ctx != nullptr ? ctx->Find<Core::GameDataProvider>() : nullptr;
    // Checked before granting, because without both of them the grant could be neither remembered
    // nor saved.
    if (repository == nullptr || save == nullptr) {
        Engine::Log::Error(
            fmt::format("Store: purchase {} of {} arrived before the game can keep it; it stays open",
                        Engine::Printable(transaction), Engine::Printable(productId)));
        return PurchaseProcessingResult::Pending;
    }
    // Already granted and waiting for its save; going on would start a second confirmation task
    // for the same transaction.
    if (std::find(awaitingSave_.begin(), awaitingSave_.end(), transaction) != awaitingSave_.end())
        return PurchaseProcessingResult::Pending;
    Core::DicDataModel<GrantedPurchaseData>& granted = *repository->data->grantedPurchases;
    // An empty transaction id is neither looked up nor recorded here, since unrelated purchases
    // would share that key. A transaction found here skips the grant but still goes through the
    // save below.
    if (!transaction.empty() && granted.ContainsKey(transaction)) {
        Engine::Log::Info(fmt::format("Store: purchase {} of {} was granted before; it is not granted again",
                                      Engine::Printable(transaction), Engine::Printable(productId)));
    } else {
        IStoreProduct* model = ProductOf(*ctx, productId);
        if (model == nullptr || !model->GiveReward(*ctx, StorePurchase{productId, transaction})) {
            Engine::Log::Warning(fmt::format(
                "Store: {} granted nothing{}; purchase {} stays open", Engine::Printable(productId),
                model == nullptr ? " (no product model sells it)" : "", Engine::Printable(transaction)));
            return PurchaseProcessingResult::Pending;
        }
        // Recorded only after the grant succeeded, so a refused purchase is tried again when it is
        // redelivered.
        if (!transaction.empty())
            granted.GetOrCreate(transaction).productId->Value(productId);
    }
    // Complete only once the grant is in the save file: the money is taken when the store hears it.
    const int32_t writtenBefore = save->WrittenSaves();
    // The write counter is read before this call so that the new save can be told from older ones:
    // 7 before and 8 after, with no save running or queued, means Complete; still 7 means Pending.
    Core::SaveImmediately(*repository, *ctx);
    if (SaveWritten(writtenBefore))
        return PurchaseProcessingResult::Complete;
    Engine::Log::Warning(
        fmt::format("Store: purchase {} of {} is granted; it completes once the game is saved",
                    Engine::Printable(transaction), Engine::Printable(productId)));
    // The id is added before the task starts, because the task removes it when it finishes.
    awaitingSave_.push_back(transaction);
    Engine::Forget(ConfirmOnceSaved(product, writtenBefore));
    return PurchaseProcessingResult::Pending;
}

void StoreListener::OnPurchaseFailed(const Engine::Product&, Engine::PurchaseFailureReason) {}

void StoreListener::OnPurchaseFailed(const Engine::Product&, const Engine::PurchaseFailureDescription&) {}

bool StoreListener::SaveWritten(int32_t writtenBefore) const {
    const Core::GameDataProvider* save = ctx != nullptr ? ctx->Find<Core::GameDataProvider>() : nullptr;
    // A higher counter is not enough: while a save is running or queued the answer stays false,
    // and the wait goes on.
    return save != nullptr && save->WrittenSaves() > writtenBefore && !save->isSaving &&
           !save->hasPendingSave;
}

// Takes the product by value because the task outlives the purchase event that held it.
Engine::Task<void> StoreListener::ConfirmOnceSaved(Engine::Product product, int32_t writtenBefore) {
    const Engine::CancellationToken alive = lifetime_.Token();
    // Looks every frame, so any save that reaches the file completes the purchase at once; asks for a
    // save of its own at most once a second.
    double nextRequest = Engine::Time::unscaledTime() + 1.0;
    while (!SaveWritten(writtenBefore)) {
        co_await Engine::NextFrame(alive);
        const Core::GameDataProvider* save = ctx->Find<Core::GameDataProvider>();
        // Skips the request while a save is running or the grant is already written. A task
        // started at 10.0 seconds asks at 11.0 at the earliest, and then no sooner than a second
        // after its last request.
        if (Engine::Time::unscaledTime() < nextRequest || save == nullptr || save->isSaving ||
            SaveWritten(writtenBefore))
            continue;
        nextRequest = Engine::Time::unscaledTime() + 1.0;
        Core::ExecuteImmediate(*ctx, Core::SaveDataCommand{});
    }
    // From here on, a redelivery of this transaction is recognised by the saved record instead of
    // this list.
    std::erase(awaitingSave_, product.transactionID);
    if (controller != nullptr)
        controller->ConfirmPendingPurchase(product);
}

bool BuyProduct(Core::GameContext& ctx, std::string_view productId) {
    IStoreProduct* product = ProductOf(ctx, productId);
    if (product == nullptr)
        return false;
    // True tells the caller that a model was found and asked, not that the purchase went through.
    product->InitiatePurchase(ctx);
    return true;
}

std::string PriceText(Core::GameContext& ctx, std::string_view productId) {
    const StoreListener* listener = ctx.Find<StoreListener>();
    // A missing listener, an uninitialised store and an unknown id all end in the same
    // placeholder.
    const Engine::Product* product = listener != nullptr ? listener->GetProductData(productId) : nullptr;
    return product != nullptr ? product->metadata.localizedPriceString : "...";
}

}  // namespace Orvane::Features::Store
