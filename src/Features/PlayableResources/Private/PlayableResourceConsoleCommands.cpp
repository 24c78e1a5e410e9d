/*
 * Gives the console two commands, one listing the destructible objects and one hitting an object
 * by its key. The handlers capture nothing, so they find their game through a pointer kept in a
 * runtime slot. Adding sets that pointer and removing clears it, but only for the game that set it
 * last.
 */
#include "Features/PlayableResources/Private/PlayableResourceConsoleCommands.h"

#include <string>

#include <fmt/format.h>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/Utils/FloatExtension.h"
#include "Engine/Clock.h"
#include "Engine/Console/Console.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Text/Printable.h"
#include "Features/PlayableResources/PlayableResourceModel.h"
#include "Features/PlayableResources/ResourceCore.h"

namespace Orvane::Features::PlayableResources {

namespace {

using Engine::Console;
using Engine::ConsoleError;

// The names to remove; they must match the strings passed to AddCommand exactly.
constexpr const char* Commands[] = {"print destructibles", "hit destructible"};

void PrintDestructibles(Core::GameContext& ctx, Console& console) {
    const int64_t now = Core::FloatExtension::TotalSeconds(Engine::Clock::UtcNow());
    std::string line = "destructibles:";
    const Core::Bin<ResourceCore*>& cores = ctx.GetBin<ResourceCore*>();
    for (int32_t i = 0; i < cores.elems.length; ++i) {
        const ResourceCore& core = *cores.elems.data[i];
        const PlayableResourceModel& model = *core.model;
        // The separator is empty for the first object, which gives "destructibles: a whole 5/10, b
        // broken 0/10".
        line += fmt::format("{} {} {} {}/{}", i > 0 ? "," : "", model.key,
                            core.Hittable() ? "whole" : "broken", Core::FloatExtension::Format(core.Health()),
                            Core::FloatExtension::Format(model.staticData->hitPoints));
        // With a cooldown of 60, a break at second 1000 and the clock at 1045, this prints 15. The
        // number can reach 0 or less until the process subsystem next runs.
        if (!core.Hittable())
            line += fmt::format(" (back in {} s)",
                                model.staticData->cooldown + model.data->destroyedTime->Value() - now);
    }
    console.Print(cores.elems.length > 0 ? line : line + " none");
}

// Both words are read without a length check, which relies on the command being added with two
// arguments.
void Hit(Core::GameContext& ctx, Console& console, const Console::Arguments& arguments) {
    const std::string& key = arguments.words[0];
    const double damage = Engine::ReadNumber(arguments.words[1]);
    const Core::Bin<ResourceCore*>& cores = ctx.GetBin<ResourceCore*>();
    for (int32_t i = 0; i < cores.elems.length; ++i) {
        ResourceCore& core = *cores.elems.data[i];
        if (core.model->key != key)
            continue;
        // As a shot would: a broken object's collider is off, so nothing reaches it.
        if (!core.Hittable())
            throw ConsoleError(fmt::format("'{}' is broken", Engine::Printable(key)));
        // The first call passes the amount. The second wobbles the object and, at 0 health, breaks
        // it and turns its collider off, so the state printed next is already the new one.
        core.ApplyDamage(damage);
        core.ApplyDamage(ctx);
        console.Print(fmt::format("hit {} for {}: {}", key, Core::FloatExtension::Format(damage),
                                  core.Hittable() ? "whole" : "broken"));
        return;
    }
    throw ConsoleError(fmt::format("'{}' is no destructible", Engine::Printable(key)));
}

struct Driven {
    Core::GameContext* ctx = nullptr;
};

}  // namespace

void AddPlayableResourceConsoleCommands(Core::GameContext& ctx) {
    // Set before the commands are added, since both handlers dereference it unchecked.
    Engine::Runtime::Slot<Driven>().ctx = &ctx;
    Console& console = Console::Current();
    console.AddCommand("print destructibles", ": lists the destructibles and their hit points", 0, 0,
                       [](Console& c, const Console::Arguments&) {
                           PrintDestructibles(*Engine::Runtime::Slot<Driven>().ctx, c);
                       });
    console.AddCommand(
        "hit destructible", "KEY DAMAGE: hits a destructible", 2, 2,
        [](Console& c, const Console::Arguments& a) { Hit(*Engine::Runtime::Slot<Driven>().ctx, c, a); });
}

void RemovePlayableResourceConsoleCommands(const Core::GameContext& ctx) {
    // If game B has added its commands after game A, the slot points to B, and disposing A must
    // not take B's commands away.
    if (Engine::Runtime::TryCurrent() == nullptr || Engine::Runtime::Slot<Driven>().ctx != &ctx)
        return;
    // Cleared so that the slot does not keep a pointer to a game that is going away.
    Engine::Runtime::Slot<Driven>() = Driven{};
    for (const char* name : Commands)
        Console::Current().RemoveCommand(name);
}

}  // namespace Orvane::Features::PlayableResources
