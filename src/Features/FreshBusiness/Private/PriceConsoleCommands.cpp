/*
 * Answers one console command that prints prices from three balances: the businesses', the coffee
 * shop's and the advanced training's. PrintPrice checks the kind and the word count, then passes
 * the remaining words to the function for that kind, which parses them, asks its balance and
 * returns the line to print. The business balance is the one attached by Add; the other two are
 * reached through the context or static calls. Wrong input ends in a ConsoleError that says what
 * was expected.
 */
#include "Features/FreshBusiness/Private/PriceConsoleCommands.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "Core/Context/ConsoleOwner.h"
#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Pools/ListPool.h"
#include "Core/Stats/StatExtensions.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Console/Console.h"
#include "Engine/Text/Printable.h"
#include "Features/EliteTraining/EliteTrainingBalance.h"
#include "Features/ExpensiveTraining/ExpensiveTrainingBalance.h"
#include "Features/FreshBusiness/FreshBusinessBalance.h"
#include "Features/FreshBusiness/FreshBusinessConfig.h"

namespace Orvane::Features::FreshBusiness {

namespace {

using Engine::Console;
using Engine::ConsoleError;
using Engine::Printable;

using Driven = Core::ConsoleOwner<const FreshBusinessBalance>;

// The tier form has no LEVEL, which is why the command is registered for two to three words.
constexpr const char* Usage =
    "KIND KEY LEVEL: prints a price: business BUSINESS/LINE LEVEL, coffee CURRENCY/STAT LEVEL, advanced "
    "STAT/TIER LEVEL, tier TIER";

// "A/B" split at the slash, else an error naming the form the kind takes.
std::pair<std::string, std::string> Split(const std::string& key, std::string_view form) {
    // Cuts at the first slash, so "Wood/Damage" gives "Wood" and "Damage", and a further slash
    // stays in the second half. A missing slash or an empty half, as in "/Damage" or "Wood/", is
    // refused.
    const std::size_t slash = key.find('/');
    if (slash == std::string::npos || slash == 0 || slash + 1 == key.size())
        throw ConsoleError(fmt::format("'{}' is not of the form {}", Printable(key), form));
    return {key.substr(0, slash), key.substr(slash + 1)};
}

Core::StatType ReadStat(const std::string& name) {
    const std::optional<Core::StatType> type = Core::StatTypeFromName(name);
    if (!type)
        throw ConsoleError(fmt::format("'{}' is no stat", Printable(name)));
    return *type;
}

// Ten significant digits: 1234567.5 prints in full, while 12345678901 turns into 1.23456789e+10.
std::string Number(double value) {
    return fmt::format("{:.10g}", value);
}

std::string BusinessNames(Core::GameContext& ctx) {
    std::string names;
    const auto& bin = ctx.GetKeyBin<FreshBusinessConfig*>();
    // `iteration` holds positions in `elems`, not the elements themselves, hence the double
    // indexing.
    for (int32_t i = 0; i < bin.iteration.length; ++i)
        names += (i == 0 ? "" : ", ") + bin.elems.data[bin.iteration.data[i]]->key;
    return names;
}

// Price and value of one level of a business line. For "Woodmill/Speed" and "0" it finds the
// Woodmill config by hash, then its Speed line, and asks the balance for level 0 with that line's
// own currency, stat and level count.
std::string BusinessLine(const FreshBusinessBalance& balance, Core::GameContext& ctx, const std::string& key,
                         const std::string& levelWord) {
    const auto [businessKey, lineKey] = Split(key, "BUSINESS/LINE");
    FreshBusinessConfig* config = nullptr;
    // Equal hashes do not prove equal keys, so the config's key is compared too.
    if (!Core::TryGet(ctx.GetKeyBin<FreshBusinessConfig*>(), Core::StringHash(businessKey), config) ||
        config == nullptr || config->key != businessKey)
        throw ConsoleError(fmt::format("'{}' is no business (the businesses: {})", Printable(businessKey),
                                       BusinessNames(ctx)));
    const FreshBusinessUpgradeConfig* line = nullptr;
    std::string lines;
    for (std::size_t i = 0; i < config->upgradeConfigs.size(); ++i) {
        const FreshBusinessUpgradeConfig& candidate = config->upgradeConfigs[i];
        // By key, or by position from 1 where two lines share a key.
        if (line == nullptr && (candidate.key == lineKey || std::to_string(i + 1) == lineKey))
            line = &candidate;
        lines += (i == 0 ? "" : ", ") + candidate.key;
    }
    if (line == nullptr)
        throw ConsoleError(
            fmt::format("{} has no line '{}' (its lines: {})", businessKey, Printable(lineKey), lines));
    // The highest level accepted is one below maxLevel: a line of 10 levels takes 0 to 9.
    const int32_t level = Engine::ReadWholeNumber(levelWord, 0, line->maxLevel - 1, "level");
    const double price =
        balance.GetUpgradePrice(line->businessKey, line->currencyKey, line->statType, level, line->maxLevel);
    const double value = balance.GetUpgradeValue(line->currencyKey, line->statType, level, line->maxLevel);
    return fmt::format("business {}/{} level {}: {} {}, value {}", businessKey, line->key, level,
                       Number(price), line->currencyKey, Number(value));
}

std::string CoffeeUpgrade(Core::GameContext& ctx, const std::string& key, const std::string& levelWord) {
    const auto [currency, statName] = Split(key, "CURRENCY/STAT");
    const Core::StatType stat = ReadStat(statName);
    const EliteTraining::EliteTrainingBalance& coffee = *ctx.Get<EliteTraining::EliteTrainingBalance>();
    const int32_t level = Engine::ReadWholeNumber(levelWord, 0, coffee.maxLevel - 1, "level");
    double price = 0.0;
    double value = 0.0;
    try {
        // Called only for the exception it throws on an unknown currency; the result is dropped.
        // Its own try block lets a bad currency and a bad stat give different messages.
        EliteTraining::EliteTrainingBalance::GetBusinessCoef(currency);
    } catch (const std::out_of_range&) {
        throw ConsoleError(fmt::format("'{}' is no currency of the coffee shop", Printable(currency)));
    }
    // The currency has already passed, so an out_of_range from here is reported as a stat the shop
    // does not sell. Both numbers are fetched before any text is made.
    try {
        value = EliteTraining::EliteTrainingBalance::GetValue(level, stat);
        price = coffee.GetPrice(currency, stat, level);
    } catch (const std::out_of_range&) {
        throw ConsoleError(fmt::format("the coffee shop sells no {} upgrade", statName));
    }
    return fmt::format("coffee {}/{} level {}: {} {}, value {}", currency, statName, level, Number(price),
                       currency, Number(value));
}

std::string AdvancedLine(Core::GameContext& ctx, const std::string& key, const std::string& levelWord) {
    const auto [statName, tierWord] = Split(key, "STAT/TIER");
    ExpensiveTraining::TierUpgradeArgs args;
    args.statType = ReadStat(statName);
    // The tier and level limits are written out here, not read from the balance, so they have to
    // be kept in step with it by hand.
    const int32_t tier = Engine::ReadWholeNumber(tierWord, 0, 5, "tier");
    args.lvl = Engine::ReadWholeNumber(levelWord, 0, 750, "level");
    const ExpensiveTraining::ExpensiveTrainingBalance* advanced =
        ctx.Find<ExpensiveTraining::ExpensiveTrainingBalance>();
    // Find may give null, and a game without this balance gets a message instead of a crash.
    if (advanced == nullptr)
        throw ConsoleError("the game has no advanced training balance");
    return fmt::format("advanced {} tier {} level {}: {} Money, value {}", statName, tier, args.lvl,
                       Number(advanced->GetUpgradePrice(ctx, args, tier)),
                       Number(ExpensiveTraining::ExpensiveTrainingBalance::GetUpgradeValue(args)));
}

// Takes 0 to 4, one less than the top tier of 5 that AdvancedLine accepts, since the price is for
// moving up from the given tier.
std::string TierPrice(const std::string& tierWord) {
    const int32_t tier = Engine::ReadWholeNumber(tierWord, 0, 4, "tier below the top");
    std::unique_ptr<GameResources::CostList> cost =
        ExpensiveTraining::ExpensiveTrainingBalance::GetTierUpCost(tier);
    // Reads the first entry directly, so it relies on the cost list not being empty.
    std::string text = fmt::format("tier {} up: {} {}", tier, Number(cost->data[0].value), cost->data[0].key);
    // Returned to the pool after the text has copied what it needs.
    Core::ListPool<GameResources::ResourceData>::Release(std::move(cost));
    return text;
}

void PrintPrice(Console& console, const FreshBusinessBalance& balance, Core::GameContext& ctx,
                const Console::Arguments& arguments) {
    const std::vector<std::string>& words = arguments.words;
    const std::string& kind = words[0];
    const bool tier = kind == "tier";
    // The kind is checked before the count, so a misspelt kind is named as such even when the
    // number of words is wrong too.
    if (!tier && kind != "business" && kind != "coffee" && kind != "advanced")
        throw ConsoleError(
            fmt::format("'{}' is no kind of price (business, coffee, advanced, tier)", Printable(kind)));
    // Registration allows two or three words for any kind, so the exact count is settled here:
    // "tier 2" has two, the others need three. Without this, "business Woodmill/Speed" would read
    // past the end at words[2].
    if (words.size() != (tier ? 2u : 3u))
        throw ConsoleError(tier ? "print price tier takes a TIER and no level"
                                : "print price " + kind + " takes a KEY and a LEVEL");
    if (kind == "business")
        console.Print(BusinessLine(balance, ctx, words[1], words[2]));
    else if (kind == "coffee")
        console.Print(CoffeeUpgrade(ctx, words[1], words[2]));
    else if (kind == "advanced")
        console.Print(AdvancedLine(ctx, words[1], words[2]));
    else
        console.Print(TierPrice(words[1]));
}

}  // namespace

// The balance is attached as const: the command reads prices and changes nothing in it.
void PriceConsoleCommands::Add(const FreshBusinessBalance& balance, Core::GameContext& ctx) {
    Driven::Attach(balance, ctx);
    Console::Current().AddCommand("print price", Usage, 2, 3,
                                  Driven::Guarded("the game has no business balance", &PrintPrice));
}

void PriceConsoleCommands::Remove(const FreshBusinessBalance& balance) {
    // Has to match the name given to AddCommand, because Detach works from it.
    constexpr const char* Commands[] = {"print price"};
    Driven::Detach(balance, Commands);
}

}  // namespace Orvane::Features::FreshBusiness
