/*
 * Lets a user of the console inspect and buy store packs by typed command. Add attaches the
 * repository to the console owner and registers two handlers; the guard passes that repository and
 * the context to the handler's body, so the bodies are plain functions that look up neither.
 * Printing builds one text out of balances, packs and the lines of other purchase groups, while
 * buying goes through the same Buy call as the store window's tiles. Remove detaches the
 * repository together with the command names.
 */
#include "Features/Store/Private/StoreConsoleCommands.h"

#include <string>

#include <fmt/format.h>

#include "Core/Context/Bin.h"
#include "Core/Context/ConsoleOwner.h"
#include "Core/Utils/FloatExtension.h"
#include "Engine/Console/Console.h"
#include "Engine/Text/Printable.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Features/Store/IStorePurchaseGroup.h"
#include "Features/Store/StoreRepository.h"
#include "Game/Keys/CurrencyKeys.h"

namespace Orvane::Features::Store {

namespace {

using Engine::Console;
using Engine::ConsoleError;

using Driven = Core::ConsoleOwner<StoreRepository>;

// Remove passes these names on, so they must match the names registered in Add letter for letter;
// a new command needs an entry in both.
constexpr const char* Commands[] = {"print store", "store buy"};

template <class Body>
Console::Handler Guarded(Body body) {
    return Driven::Guarded("the game has no store", body);
}

std::string PackLine(const StoreResourceModel& pack, Core::GameContext& ctx) {
    std::string state;
    // The order of the tests matters. A free pack that is not ready and has no income is caught
    // first, as it would otherwise show a countdown; money packs are exempt from that rule. The
    // last branch prices the next purchase: with 2 purchases recorded it asks for the cost of
    // number 3.
    if (pack.IsFree() && !pack.data->ready->Value() &&
        pack.staticData->currency != Keys::CurrencyKeys::MONEY && !pack.HasIncome(ctx))
        state = "free, waits for an income";
    else if (pack.IsFree())
        state =
            pack.data->ready->Value()
                ? "free, ready"
                : fmt::format("free, in {}", Core::FloatExtension::TimeString(pack.remainingTime.Value()));
    else if (pack.IsAd())
        state = fmt::format("ad, {}/{} watched", pack.data->purchases->Value(), pack.staticData->limit);
    else
        state = fmt::format("{} Hard", Core::FloatExtension::Format(StoreBalance::GemCost(
                                           pack.data->purchases->Value() + 1, pack.Key())));
    return fmt::format("\n  {} {} {}: {}, bought {}", pack.Key(),
                       Core::FloatExtension::Format(pack.GetAmount(ctx)), pack.staticData->currency, state,
                       pack.data->amount->Value());
}

void PrintStore(Console& console, StoreRepository& repository, Core::GameContext& ctx,
                const Console::Arguments&) {
    const StoreModel& store = *repository.model;
    GameResources::ResourcesRepository& resources = GameResources::ResourcesRepository::Of(ctx);
    std::string text = "store:";
    for (std::string_view key : {Keys::CurrencyKeys::MONEY, Keys::CurrencyKeys::ITEMTOKEN,
                                 Keys::CurrencyKeys::COMPANIONTOKEN, Keys::CurrencyKeys::HARD})
        text += fmt::format(" {} {}", key, Core::FloatExtension::Format(resources.ModelOf(key).Amount()));
    text += fmt::format("\npurchases {}", store.GetTotalPurchasesCount(ctx));
    // Heist and lab ticket packs are listed here although the store window has no section for
    // them.
    for (const StorePacks* packs : {&store.bucksModels, &store.itemTokenModels, &store.companionTokensModel,
                                    &store.heistTicketModels, &store.labTicketModels})
        for (const auto& pack : *packs)
            text += PackLine(*pack, ctx);
    const Core::Bin<IStorePurchaseGroup*>& groups = ctx.GetBin<IStorePurchaseGroup*>();
    for (int32_t i = 0; i < groups.elems.length; ++i)
        groups.elems.data[i]->Report(text, ctx);
    console.Print(text);
}

void BuyPack(Console& console, StoreRepository& repository, Core::GameContext& ctx,
             const Console::Arguments& arguments) {
    const std::string& key = arguments.words[0];
    StoreResourceModel* pack = repository.model->Find(key);
    if (pack == nullptr)
        throw ConsoleError(fmt::format("'{}' is no store pack", Engine::Printable(key)));
    // The amount is compared before and after the call, so a purchase that has not changed it by
    // the time Buy returns is printed as not bought.
    const int32_t before = pack->data->amount->Value();
    pack->Buy(ctx);
    if (pack->data->amount->Value() != before)
        console.Print(fmt::format("bought {}", key));
    else
        console.Print(fmt::format("not bought {}", key));
}

}  // namespace

void StoreConsoleCommands::Add(StoreRepository& repository, Core::GameContext& ctx) {
    Driven::Attach(repository, ctx);
    Console& console = Console::Current();
    console.AddCommand("print store", ": the store's balances, purchase count and packs", 0, 0,
                       Guarded(&PrintStore));
    console.AddCommand("store buy", "PACK: buys a store pack as its button does", 1, 1, Guarded(&BuyPack));
}

void StoreConsoleCommands::Remove(const StoreRepository& repository) {
    Driven::Detach(repository, Commands);
}

}  // namespace Orvane::Features::Store
