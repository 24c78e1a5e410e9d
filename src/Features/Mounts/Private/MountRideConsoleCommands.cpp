/*
 * Lets the console put the player on and off the bike, and words the report on its state. Neither
 * command changes riding state itself: each tests its conditions, throws a ConsoleError naming the
 * one that fails, and then presses a display action, the bike's own to get on and the ride
 * runner's to get off. Add attaches the owner before the commands are registered, and Remove
 * detaches it by name.
 */
#include "Features/Mounts/Private/MountRideConsoleCommands.h"

#include <cmath>

#include <fmt/format.h>

#include "Core/Context/ConsoleOwner.h"
#include "Core/Context/GameContext.h"
#include "Core/Utils/FloatExtension.h"
#include "Engine/Console/Console.h"
#include "Features/Character/UnitCore.h"
#include "Features/Mounts/Private/MountDriving.h"
#include "Features/Mounts/Private/MountRunners.h"

namespace Orvane::Features::Mounts {

namespace {

using Engine::Console;
using Engine::ConsoleError;
using RideOwner = Core::ConsoleOwner<MountsInitializeCommandRunner>;

// Remove hands these names to Detach, so a command registered in Add has to be listed here too.
constexpr const char* RideCommands[] = {"ride", "dismount"};

std::string Number(double value) {
    return Core::FloatExtension::Format(value);
}

// Throws instead of returning null, so callers use the runner and its hudAction unchecked. The
// action exists only once the runner's OnAwake has made it.
MountRideCommandRunner& Seats(Core::GameContext& ctx) {
    MountRideCommandRunner* runner = RideRunner(ctx);
    if (runner == nullptr || runner->hudAction == nullptr)
        throw ConsoleError("the game seats nobody on the bike");
    return *runner;
}

// Presses the bike's Drive action, as the display's button does.
void Ride(Console& console, MountsInitializeCommandRunner& owner, Core::GameContext& ctx, const Console::Arguments&) {
    MountCore* bike = owner.Bike();
    if (bike == nullptr)
        throw ConsoleError("the player owns no bike (unlock bike)");
    if (Seats(ctx).Ridden() != nullptr)
        throw ConsoleError("the player rides the bike already (dismount)");
    // The ride runner drops a command without a character silently; testing here gives the user a
    // reason.
    if (ctx.GetBin<Character::CharacterCore*>().elems.length == 0)
        throw ConsoleError("the player has no character in the world to ride with");
    bike->hudAction->Action();
    console.Print("getting on the bike");
}

// The action pressed here is the one put on the display on mounting; its handler queues the
// dismount.
void Dismount(Console& console, MountsInitializeCommandRunner&, Core::GameContext& ctx, const Console::Arguments&) {
    MountRideCommandRunner& runner = Seats(ctx);
    if (runner.Ridden() == nullptr)
        throw ConsoleError("the player does not ride the bike (ride)");
    runner.hudAction->Action();
    console.Print("getting off the bike");
}

}  // namespace

std::string DescribeRide(Core::GameContext& ctx) {
    MountsInitializeCommandRunner* placer = InitializeRunner(ctx);
    MountCore* bike = placer != nullptr ? placer->Bike() : nullptr;
    if (bike == nullptr)
        return "bike: not in the city";
    const Engine::Vector3 at = bike->Position();
    const MountRideCommandRunner* rider = RideRunner(ctx);
    // Compared with the placed bike itself, so a missing runner and an empty seat both read as
    // "no".
    const bool riding = rider != nullptr && rider->Ridden() == bike;
    std::string hit = "none";
    if (const Character::UnitCore* last = bike->lastHit.Get())
        hit = fmt::format("health {} of {}", Number(last->Health()), Number(last->MaxHealth()));
    // The distance is rounded down to whole metres: 12.9 is reported as 12.
    return fmt::format("bike at {} {}, tier view {}\nriding {}, ridden {} m\nspeed {} of {}\nhits {}, last hit {}",
                       Number(at.x), Number(at.z), bike->lastTier, riding ? "yes" : "no",
                       Number(std::floor(bike->distance)), Number(bike->CurrentSpeed()),
                       Number(TopSpeed(ctx, *bike)), bike->hits, hit);
}

void MountRideConsoleCommands::Add(MountsInitializeCommandRunner& owner, Core::GameContext& ctx) {
    RideOwner::Attach(owner, ctx);
    Console& console = Console::Current();
    constexpr const char* missing = "the game has no bike";
    console.AddCommand("ride", ": gets the player on the bike", 0, 0, RideOwner::Guarded(missing, &Ride));
    console.AddCommand("dismount", ": gets the player off the bike", 0, 0, RideOwner::Guarded(missing, &Dismount));
}

void MountRideConsoleCommands::Remove(const MountsInitializeCommandRunner& owner) {
    RideOwner::Detach(owner, RideCommands);
}

}  // namespace Orvane::Features::Mounts
