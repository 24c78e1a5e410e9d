/*
 * Console commands that put the player into the nearest car, take the player out and list the
 * cars. Getting in and out presses the game's own Drive actions, so the commands take the route of
 * a button press instead of seating anyone themselves. Who is driving is asked of the enter
 * runner, while the cars are read from the current location. A request that cannot be met ends in
 * a ConsoleError with the reason.
 */
#include "Features/Cars/Private/CarConsoleCommands.h"

#include <string>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "Core/Context/Bin.h"
#include "Core/Context/ConsoleOwner.h"
#include "Core/Context/GameContext.h"
#include "Engine/Console/Console.h"
#include "Features/Cars/Private/CarCore.h"
#include "Features/Cars/Private/CarRunners.h"
#include "Features/Character/CharacterCore.h"
#include "Features/Location/Temporary/TemporaryLocationProvider.h"

namespace Orvane::Features::Cars {

namespace {

using Engine::Console;
using Engine::ConsoleError;
using Driven = Core::ConsoleOwner<CarCreateCommandRunner>;

// The names Add registers below; Remove passes this list to Detach, so a command added or renamed
// there has to change here too.
constexpr const char* Commands[] = {"enter car", "leave car", "print cars"};

// Rounds to two decimals, 12.3456 to 12.35; adding 0 turns a negative zero, as from -0.001, into
// plain 0.
std::string Number(float value) {
    return fmt::format("{:g}", std::round(value * 100.0f) / 100.0f + 0.0f);
}

// Without a location instance no car is visited. A car whose Init has not yet made its Drive
// action is skipped, so visitors may use hudAction unchecked.
template <class Visit>
void ForEachCar(Core::GameContext& ctx, Visit visit) {
    auto* location = ctx.Find<Location::TemporaryLocationProvider>();
    Location::LocationView* city = location != nullptr ? location->Instance() : nullptr;
    if (city == nullptr)
        return;
    for (Engine::GameObject* object : city->cars)
        if (CarCore* car = object != nullptr ? object->GetComponent<CarCore>() : nullptr;
            car != nullptr && car->hudAction != nullptr)
            visit(*car);
}

// Both checks let the callers use the runner and its way-out action without testing for null.
CarEnterCommandRunner& Runner(Core::GameContext& ctx) {
    CarEnterCommandRunner* runner = EnterRunner(ctx);
    if (runner == nullptr || runner->hudAction == nullptr)
        throw ConsoleError("the game gets nobody into cars");
    return *runner;
}

// Presses the Drive action of the car nearest to the character, as the display's button does.
void EnterCar(Console& console, CarCreateCommandRunner&, Core::GameContext& ctx, const Console::Arguments&) {
    if (Runner(ctx).Car() != nullptr)
        throw ConsoleError("the player sits in a car already (leave car)");
    const Core::Bin<Character::CharacterCore*>& characters = ctx.GetBin<Character::CharacterCore*>();
    if (characters.elems.length == 0)
        throw ConsoleError("the player has no character in the world to get in with");
    const Engine::Vector3 from = characters.elems.data[0]->Position();
    CarCore* nearest = nullptr;
    ForEachCar(ctx, [&](CarCore& car) {
        // Strictly less: of two cars equally far away the earlier one in the city's list stays.
        if (nearest == nullptr ||
            glm::distance(car.Position(), from) < glm::distance(nearest->Position(), from))
            nearest = &car;
    });
    if (nearest == nullptr)
        throw ConsoleError("the city has no cars");
    // Pressed whether or not the car is on offer, so the character need not stand in its trigger.
    nearest->hudAction->Action();
    const Engine::Vector3 at = nearest->Position();
    console.Print(fmt::format("getting into the car at {} {}", Number(at.x), Number(at.z)));
}

void LeaveCar(Console& console, CarCreateCommandRunner&, Core::GameContext& ctx, const Console::Arguments&) {
    CarEnterCommandRunner& runner = Runner(ctx);
    CarCore* car = runner.Car();
    if (car == nullptr)
        throw ConsoleError("the player sits in no car (enter car)");
    // The runner's own action is the way out; the car was fetched before the press, so its
    // position can still be printed.
    runner.hudAction->Action();
    const Engine::Vector3 at = car->Position();
    console.Print(fmt::format("getting out of the car at {} {}", Number(at.x), Number(at.z)));
}

void PrintCars(Console& console, CarCreateCommandRunner&, Core::GameContext& ctx, const Console::Arguments&) {
    const CarCore* driven = Runner(ctx).Car();
    std::string lines;
    int32_t count = 0;
    ForEachCar(ctx, [&](CarCore& car) {
        const Engine::Vector3 at = car.Position();
        // Being driven is tested first, then the offer; the number starts at 1 and counts visited
        // cars.
        lines += fmt::format("\ncar {} at {} {}: {}", ++count, Number(at.x), Number(at.z),
                             &car == driven  ? "the player sits in it"
                             : car.Offered() ? "offered"
                                             : "parked");
    });
    const int32_t characters = ctx.GetBin<Character::CharacterCore*>().elems.length;
    console.Print(
        fmt::format("cars {}, character {}{}", count, characters > 0 ? "in the world" : "none", lines));
}

}  // namespace

void CarConsoleCommands::Add(CarCreateCommandRunner& owner, Core::GameContext& ctx) {
    Driven::Attach(owner, ctx);
    Console& console = Console::Current();
    constexpr const char* missing = "the game has no cars";
    console.AddCommand("enter car", ": gets the player into the nearest car", 0, 0,
                       Driven::Guarded(missing, &EnterCar));
    console.AddCommand("leave car", ": gets the player out of the car", 0, 0,
                       Driven::Guarded(missing, &LeaveCar));
    console.AddCommand("print cars", ": prints each car and whether it is offered or driven", 0, 0,
                       Driven::Guarded(missing, &PrintCars));
}

void CarConsoleCommands::Remove(const CarCreateCommandRunner& owner) {
    Driven::Detach(owner, Commands);
}

}  // namespace Orvane::Features::Cars
