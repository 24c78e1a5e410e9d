/*
 * Runs the house commands against the model a repository holds. Each handler is wrapped by
 * Guarded, which supplies the repository and context, and starts with House, which rejects a game
 * whose location placed no house. The handlers change state only through the model's own methods,
 * so they follow the same purchase path as the window. Refusals are thrown as ConsoleError.
 */
#include "Features/House/Private/HouseConsoleCommands.h"

#include <string>

#include <fmt/format.h>

#include "Core/Context/ConsoleOwner.h"
#include "Core/Context/GameContext.h"
#include "Engine/Console/Console.h"
#include "Features/GameResources/RentCost.h"
#include "Features/House/HouseRepository.h"

namespace Orvane::Features::House {

namespace {

using Engine::Console;
using Engine::ConsoleError;

using Driven = Core::ConsoleOwner<HouseRepository>;

// Remove hands this list to Detach, so a command added in Add must be repeated here with the same
// spelling.
constexpr const char* Commands[] = {"print house", "renovate house", "roll house"};

template <class Body>
Console::Handler Guarded(Body body) {
    return Driven::Guarded("the game has no house", body);
}

HouseModel& House(HouseRepository& repository) {
    if (repository.model == nullptr)
        throw ConsoleError("the location places no house");
    return *repository.model;
}

void PrintHouse(Console& console, HouseRepository& repository, Core::GameContext&, const Console::Arguments&) {
    HouseModel& house = House(repository);
    // Stays MAX at the top level, where no next price is requested. Below it the cost list passes
    // to RentedCost, which holds it while the text is made.
    std::string next = "MAX";
    if (!house.IsMaxLevel()) {
        const GameResources::RentedCost price{house.GetLevelUpCost()};
        next = GameResources::CostText(*price.cost);
    }
    std::string text = fmt::format("house: {} level {}/{} next {}\nroll level {}/{} exp {}/{} rolls {}",
                                   house.IsUnlocked() ? "renovated" : "not renovated", house.Level(),
                                   house.staticData->maxLevel, next, house.RollLevel(),
                                   house.staticData->rollMaxLevel, house.data->rollExp->Value(),
                                   house.requiredExp.Value(), house.data->rollCount->Value());
    text += "\nchances";
    // Four significant digits, so a chance of 12.3456 prints as 12.35.
    for (const UI::ProbabilityData& entry : house.balance->RowOf(house.Level()))
        text += fmt::format(" {:.4g}", entry.chance);
    console.Print(text);
}

void Renovate(Console& console, HouseRepository& repository, Core::GameContext& ctx, const Console::Arguments&) {
    HouseModel& house = House(repository);
    if (!house.IsUnlocked()) {
        // TryUnlock returns nothing, so a refusal has to be found beforehand. A successful
        // renovation already reaches level 1; the next call of the command goes to TryLevelUp.
        if (!house.CanUnlock(ctx, false))
            throw ConsoleError("cannot renovate the house now");
        house.TryUnlock(ctx, false);
    } else if (!house.TryLevelUp(ctx)) {
        throw ConsoleError("cannot level the house up now");
    }
    console.Print(fmt::format("house level {}", house.Level()));
}

void Roll(Console& console, HouseRepository& repository, Core::GameContext& ctx, const Console::Arguments& arguments) {
    HouseModel& house = House(repository);
    const int32_t num = Engine::ReadWholeNumber(arguments.words[0], 1, 1000, "rolls");
    // The message reports the change in the counter rather than num: going from 40 to 50 prints
    // "rolled 10".
    const int32_t before = house.data->rollCount->Value();
    // CanRoll is asked first without the buy option; when it refuses, the condition stops there
    // and TryRoll is not called.
    if (!house.CanRoll(ctx, num, false) || !house.TryRoll(ctx, num))
        throw ConsoleError(fmt::format("cannot roll {} times now", num));
    console.Print(fmt::format("rolled {}: roll level {} exp {}/{}", house.data->rollCount->Value() - before,
                              house.RollLevel(), house.data->rollExp->Value(), house.requiredExp.Value()));
}

}  // namespace

void HouseConsoleCommands::Add(HouseRepository& repository, Core::GameContext& ctx) {
    Driven::Attach(repository, ctx);
    Console& console = Console::Current();
    console.AddCommand("print house", ": shows the house's level, roll level, experience and roll chances", 0, 0,
                       Guarded(&PrintHouse));
    console.AddCommand("renovate house", ": renovates the house, or levels it up once renovated", 0, 0,
                       Guarded(&Renovate));
    console.AddCommand("roll house", "N: rolls N companions for N CompanionToken", 1, 1, Guarded(&Roll));
}

void HouseConsoleCommands::Remove(const HouseRepository& repository) {
    Driven::Detach(repository, Commands);
}

}  // namespace Orvane::Features::House
