/*
 * Puts a "print item" command on the console that builds a throwaway item from a key, tier and
 * level and prints its modifiers, next price and maximum level. Add attaches the balance and
 * context to the shared Driven owner, and PrintItem, a plain function with no captures, fetches
 * them back from there. Bad input and failures while pricing reach the console as ConsoleError.
 */
#include "Features/Items/ItemConsoleCommands.h"

#include <exception>
#include <string>

#include <fmt/format.h>

#include "Core/Context/ConsoleOwner.h"
#include "Core/Context/GameContext.h"
#include "Core/Context/KeyNames.h"
#include "Core/Pools/ListPool.h"
#include "Core/Stats/StatExtensions.h"
#include "Core/Utils/FloatExtension.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Console/Console.h"
#include "Engine/Text/Printable.h"
#include "Features/Items/ItemBalance.h"
#include "Features/Items/ItemModel.h"
#include "Game/ItemDataModel.h"

namespace Orvane::Features::Items {

namespace {

using Engine::Console;
using Engine::ConsoleError;
using Engine::Printable;

using Driven = Core::ConsoleOwner<const ItemBalance>;

// Indexed by the numeric value of the modifier's type, so the order must match that enum.
constexpr const char* KindNames[] = {"Base", "Flat", "PercentAdd", "PercentMult"};

std::string CostText(const GameResources::CostList& cost) {
    std::string text;
    for (int32_t i = 0; i < cost.length; ++i)
        text += fmt::format("{}{} {}", i == 0 ? "" : ", ", cost.data[i].key,
                            Core::FloatExtension::Format(cost.data[i].value));
    return text;
}

void PrintItem(Console& console, const Console::Arguments& arguments) {
    const Driven& driven = Driven::Current();
    if (driven.owner == nullptr)
        throw ConsoleError("the game has no item balance");
    const std::string& key = arguments.words[0];
    ItemStaticData* kind = nullptr;
    // The bin is searched by hash, so the stored key is compared too: another string with the same
    // hash must not pass.
    if (!Core::TryGet(driven.ctx->GetKeyBin<ItemStaticData*>(), Core::StringHash(key), kind) ||
        kind == nullptr || kind->key != key)
        throw ConsoleError(fmt::format("'{}' is no item (the items: {})", Printable(key),
                                       Core::KeyNames(driven.ctx->GetKeyBin<ItemStaticData*>())));
    const int32_t tier = Engine::ReadWholeNumber(arguments.words[1], 0, 1000, "tier");
    const int32_t level = Engine::ReadWholeNumber(arguments.words[2], 1, 100000, "level");

    // Declared before the item so that it is destroyed after it; the item holds a pointer to it
    // and subscriptions on it. The values go in before Init, which computes the stats from them.
    Inventory::ItemDataModel record;
    record.key->SetWithoutNotify(key);
    record.tier->SetWithoutNotify(tier);
    record.level->SetWithoutNotify(level);
    ItemModel item;
    item.Init(record, *kind, *driven.owner);

    std::string text = fmt::format("item {} tier {} level {}:", key, tier, level);
    for (const auto& modifier : item.statModifiers)
        text += fmt::format("\n  {} ({} {}) {}", modifier->name,
                            Core::GetName(static_cast<Core::StatType>(modifier->statType)),
                            KindNames[static_cast<int32_t>(modifier->type)],
                            Core::FloatExtension::Format(modifier->value));
    try {
        // The level typed in may lie beyond the item's maximum; no price is asked for then.
        if (item.IsMaxLevel()) {
            text += "\nnext level: none";
        } else {
            std::unique_ptr<GameResources::CostList> cost = item.GetCost(*driven.ctx);
            text += "\nnext level: " + CostText(*cost);
            Core::ListPool<GameResources::ResourceData>::Release(std::move(cost));
        }
    } catch (const std::exception& e) {
        throw ConsoleError(e.what());
    }
    text += fmt::format("\nmax level: {}", item.GetMaxLevel());
    console.Print(std::move(text));
}

}  // namespace

void ItemConsoleCommands::Add(const ItemBalance& balance, Core::GameContext& ctx) {
    // Attached before the command is registered, so PrintItem finds an owner once it can be
    // called.
    Driven::Attach(balance, ctx);
    Console::Current().AddCommand("print item", "KEY TIER LEVEL: prints an item's numbers", 3, 3, &PrintItem);
}

void ItemConsoleCommands::Remove(const ItemBalance& balance) {
    constexpr const char* Commands[] = {"print item"};
    Driven::Detach(balance, Commands);
}

}  // namespace Orvane::Features::Items
