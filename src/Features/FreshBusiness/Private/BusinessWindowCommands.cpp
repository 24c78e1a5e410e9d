/*
 * Adds and removes one console command, which finds a business model by its key and opens its
 * window. Add ties the command to a provider through the console owner, and the handler then gets
 * that provider with the context and the typed words. Remove passes the same provider back, so the
 * two calls form a pair.
 */
#include "Features/FreshBusiness/Private/BusinessWindowCommands.h"

#include <string>

#include <fmt/format.h>

#include "Core/Context/ConsoleOwner.h"
#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Console/Console.h"
#include "Engine/Text/Printable.h"
#include "Features/FreshBusiness/FreshBusinessModel.h"
#include "Features/FreshBusiness/FreshBusinessPresenter.h"
#include "Features/FreshBusiness/Private/FreshBusinessProviders.h"
#include "Game/UI/OpenWindow.h"

namespace Orvane::Features::FreshBusiness {

namespace {

using Engine::Console;
using Engine::ConsoleError;

using WindowDriven = Core::ConsoleOwner<const FreshBusinessesProvider>;

void OpenBusiness(Console& console, const FreshBusinessesProvider& businesses, Core::GameContext& ctx,
                  const Console::Arguments& arguments) {
    const std::string& key = arguments.words[0];
    FreshBusinessModel* model = nullptr;
    // The bin is keyed by hash, so the key itself is compared as well: a mistyped word whose hash
    // happens to match must not open another business.
    if (!Core::TryGet(ctx.GetKeyBin<FreshBusinessModel*>(), Core::StringHash(key), model) ||
        model == nullptr || model->Key() != key) {
        std::string names;
        // The names come from the provider's configs, so they can be listed even when no model is
        // found.
        for (const FreshBusinessConfig& config : businesses.configs)
            names += (names.empty() ? "" : ", ") + config.key;
        throw ConsoleError(fmt::format("'{}' is no business of the city (the businesses: {})",
                                       Engine::Printable(key), names));
    }
    if (UI::Open<FreshBusinessPresenter>(ctx, *model) == nullptr)
        throw ConsoleError("the game has no business window");
    console.Print("opened the business window of " + key);
}

}  // namespace

void BusinessWindowCommands::Add(const FreshBusinessesProvider& businesses, Core::GameContext& ctx) {
    WindowDriven::Attach(businesses, ctx);
    Console::Current().AddCommand(
        "open business", "KEY: opens the window of a production business", 1, 1,
        WindowDriven::Guarded("the game has no production businesses", &OpenBusiness));
}

void BusinessWindowCommands::Remove(const FreshBusinessesProvider& businesses) {
    // Detach is given the command by name, so the spelling has to match the one in Add.
    constexpr const char* Commands[] = {"open business"};
    WindowDriven::Detach(businesses, Commands);
}

}  // namespace Orvane::Features::FreshBusiness
