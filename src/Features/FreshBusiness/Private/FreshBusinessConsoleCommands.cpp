/*
 * Lets the console read and drive the production businesses through the same model calls that
 * change their stock, weight and upgrade levels. Each handler receives the attached repository,
 * turns the first typed word into a model with Business, parses what else it needs, acts, and
 * prints the state it finds afterwards. Bad input leaves a handler as a ConsoleError, thrown
 * before the model is changed. Add attaches the repository and registers the commands; Remove
 * detaches them by name.
 */
#include "Features/FreshBusiness/Private/FreshBusinessConsoleCommands.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "Core/Context/ConsoleOwner.h"
#include "Core/Pools/ListPool.h"
#include "Core/Utils/FloatExtension.h"
#include "Engine/Console/Console.h"
#include "Engine/Text/Printable.h"
#include "Core/Context/KeyBin.h"
#include "Core/Utils/StringHash.h"
#include "Engine/UI/Selectable.h"
#include "Features/FreshBusiness/FreshBusinessCore.h"
#include "Features/FreshBusiness/FreshBusinessRepository.h"
#include "Features/Gates/GatesBarView.h"

namespace Orvane::Features::FreshBusiness {

namespace {

using Engine::Console;
using Engine::ConsoleError;
using Engine::Printable;

using Driven = Core::ConsoleOwner<FreshBusinessRepository>;

// Remove hands these names to Detach, while Add spells them out again. A command added, dropped or
// renamed in one place has to change in the other too, or it would not be detached with the rest.
constexpr const char* Commands[] = {"print business", "restock", "collect", "upgrade business",
                                    "tap business bar"};

// Wraps a handler with the one message the commands here share, so they all answer alike when
// there is no repository to drive.
template <class Body>
Console::Handler Guarded(Body body) {
    return Driven::Guarded("the game has no production businesses", body);
}

std::string Number(double value) {
    return Core::FloatExtension::Format(value);
}

// ModelOf reports an unknown key with std::out_of_range. It is turned into a ConsoleError here, so
// handlers can use the returned reference without a check of their own.
FreshBusinessModel& Business(FreshBusinessRepository& repository, const std::string& key) {
    try {
        return repository.ModelOf(key);
    } catch (const std::out_of_range&) {
        throw ConsoleError(fmt::format("'{}' is no production business of the city", Printable(key)));
    }
}

// The window's presets, or a fraction from 0 to 1.
double Weight(const std::string& word) {
    if (word == "10%")
        return 0.1;
    if (word == "25%")
        return 0.25;
    if (word == "50%")
        return 0.5;
    if (word == "MAX" || word == "max")
        return 1.0;
    // Other words must be a plain fraction, read to the last character: "0.3" passes, while "30%"
    // fails because parsing stops at the percent sign. The range test is written as a negation so
    // that "nan", which from_chars accepts, is refused as well; a comparison with NaN is false
    // either way.
    double value = 0.0;
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc{} || ptr != end || !(value >= 0.0 && value <= 1.0))
        throw ConsoleError(
            fmt::format("'{}' is no weight: give 0 to 1, 10%, 25%, 50% or MAX", Printable(word)));
    return value;
}

// Text for the next level's price, with the parts of a mixed cost joined by " + ". A line at its
// last level gives "max" and its cost is not asked for.
std::string Price(const FreshBusinessUpgradeModel& line) {
    if (line.IsMaxLevel())
        return "max";
    std::unique_ptr<GameResources::CostList> cost = line.GetUpgradeCost();
    std::string text;
    for (int32_t i = 0; i < cost->length; ++i)
        text += fmt::format("{}{} {}", i > 0 ? " + " : "", Number(cost->data[i].value), cost->data[i].key);
    // The list goes back to the pool only after the text is built, since the move leaves `cost`
    // empty.
    Core::ListPool<GameResources::ResourceData>::Release(std::move(cost));
    return text;
}

void PrintBusiness(Console& console, FreshBusinessRepository& repository, Core::GameContext&,
                   const Console::Arguments& arguments) {
    FreshBusinessModel& model = Business(repository, arguments.words[0]);
    const BusinessDataModel& data = *model.data;
    std::string text = fmt::format("{}: {}, level {}, stock {} {}, processed {} {}, weight {}, restock {}",
                                   model.Key(), model.IsUnlocked() ? "unlocked" : "locked", data.level->Value(),
                                   Number(data.inStock->Value()), model.staticData->innerRes,
                                   Number(data.processed->Value()), model.staticData->outRes,
                                   Number(data.weight->Value()), Number(model.GetWeightedValue()));
    text += fmt::format("\n  Speed {}, Capacity {}, Efficiency {}", Number(model.speed->Value()),
                        Number(model.capacity->Value()), Number(model.efficiency->Value()));
    // Lines are numbered from 1, the same numbers that "upgrade business" takes, so a printed
    // number can be typed back as it stands.
    for (std::size_t i = 0; i < model.upgrades.size(); ++i) {
        const FreshBusinessUpgradeModel& line = *model.upgrades[i];
        text += fmt::format("\n  {} {}: level {}/{}, next {}", i + 1, line.staticData->key, line.Level(),
                            line.staticData->maxLevel, Price(line));
    }
    console.Print(std::move(text));
}

void Restock(Console& console, FreshBusinessRepository& repository, Core::GameContext& ctx,
             const Console::Arguments& arguments) {
    FreshBusinessModel& model = Business(repository, arguments.words[0]);
    // Parsed before the model is touched, so a bad weight changes nothing.
    const double weight = Weight(arguments.words[1]);
    // Restock returns no amount here, so it is worked out from the stock: 120 before and 200 after
    // prints 80, and an unchanged stock prints 0.
    const double before = model.data->inStock->Value();
    // Restock takes no weight of its own, so the weight has to be set first. It is set on the
    // model, not just for this one call.
    model.SetWeight(static_cast<float>(weight), ctx);
    model.Restock(ctx);
    console.Print(fmt::format("restocked {} with {} {} (stock {})", model.Key(),
                              Number(model.data->inStock->Value() - before), model.staticData->innerRes,
                              Number(model.data->inStock->Value())));
}

void Collect(Console& console, FreshBusinessRepository& repository, Core::GameContext& ctx,
             const Console::Arguments& arguments) {
    FreshBusinessModel& model = Business(repository, arguments.words[0]);
    const GameResources::ResourceData collected = model.NewCollect(ctx, true);
    console.Print(fmt::format("collected {} {}", Number(collected.value), collected.key));
}

// Finds an upgrade line by key first, then by number from 1, so "2" gives upgrades[1] unless some
// line has "2" as its key. Where lines share a key, the first one wins and the others are reached
// by number.
FreshBusinessUpgradeModel& Line(FreshBusinessModel& model, const std::string& word) {
    for (const auto& line : model.upgrades)
        if (line->staticData->key == word)
            return *line;
    std::size_t number = 0;
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, number);
    // Zero, a number past the last line, trailing characters and a value too large for size_t all
    // fall through to the error. The lower bound also keeps `number - 1` from wrapping round.
    if (ec == std::errc{} && ptr == end && number >= 1 && number <= model.upgrades.size())
        return *model.upgrades[number - 1];
    throw ConsoleError(fmt::format("'{}' is no upgrade line of {} (give its key or 1 to {})", Printable(word),
                                   model.Key(), model.upgrades.size()));
}

// A refused upgrade is printed as a normal answer, not thrown. The reason is chosen after the
// attempt: the last level, or else the price that still stands.
void UpgradeBusiness(Console& console, FreshBusinessRepository& repository, Core::GameContext& ctx,
                     const Console::Arguments& arguments) {
    FreshBusinessModel& model = Business(repository, arguments.words[0]);
    FreshBusinessUpgradeModel& line = Line(model, arguments.words[1]);
    // No store window from the console: a short price is simply not paid.
    if (line.TryUpgrade(ctx, false))
        console.Print(fmt::format("upgraded {} {} to level {}", model.Key(), line.staticData->key, line.Level()));
    else
        console.Print(fmt::format("not upgraded: {} {} at level {} ({})", model.Key(), line.staticData->key,
                                  line.Level(), line.IsMaxLevel() ? "the last level" : "costs " + Price(line)));
}

// As the player's finger on the unlock bar over the building: only while the bar is up.
void TapBusinessBar(Console& console, FreshBusinessRepository& repository, Core::GameContext& ctx,
                    const Console::Arguments& arguments) {
    FreshBusinessModel& model = Business(repository, arguments.words[0]);
    // The bar belongs to the business's core object, not to its model, so it is looked up by the
    // model's key. Each test guards the next dereference: the core, its bar, then the bar's
    // button.
    FreshBusinessCore* core = nullptr;
    if (!Core::TryGet(ctx.GetKeyBin<FreshBusinessCore*>(), Core::StringHash(model.Key()), core) || core == nullptr ||
        core->gatesBar == nullptr || core->gatesBar->btn == nullptr)
        throw ConsoleError(fmt::format("{} shows no unlock bar (only while locked and on screen)", model.Key()));
    if (!core->gatesBar->btn->Press())
        throw ConsoleError(fmt::format("the unlock bar of {} cannot be pressed: its price is not covered", model.Key()));
    // The lock state is read after the press, so the message shows what the tap led to.
    console.Print(fmt::format("tapped the unlock bar of {}: {}", model.Key(), model.IsUnlocked() ? "unlocked" : "locked"));
}

}  // namespace

void FreshBusinessConsoleCommands::Add(FreshBusinessRepository& repository, Core::GameContext& ctx) {
    Driven::Attach(repository, ctx);
    Console& console = Console::Current();
    // The two numbers are the fewest and the most words a command takes. Handlers index `words`
    // without checking its size, so the minimum has to cover the highest index they use.
    console.AddCommand("print business", "KEY: a production business's stock, output, weight and lines", 1, 1,
                       Guarded(&PrintBusiness));
    console.AddCommand("restock", "KEY WEIGHT: restocks a business with WEIGHT (0 to 1, 10%, 25%, 50%, MAX)",
                       2, 2, Guarded(&Restock));
    console.AddCommand("collect", "KEY: collects a business's output", 1, 1, Guarded(&Collect));
    console.AddCommand("upgrade business", "KEY LINE: buys a level of a business's line (key or 1 to 6)", 2,
                       2, Guarded(&UpgradeBusiness));
    console.AddCommand("tap business bar", "KEY: presses the unlock bar over a locked business on screen", 1, 1,
                       Guarded(&TapBusinessBar));
}

void FreshBusinessConsoleCommands::Remove(const FreshBusinessRepository& repository) {
    Driven::Detach(repository, Commands);
}

}  // namespace Orvane::Features::FreshBusiness
