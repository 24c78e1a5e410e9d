/*
 * Lets the console inspect the minimap and add or remove target pointers.
 * AddMinimapConsoleCommands attaches the subsystem and its context to Driven and registers the
 * handlers, which capture nothing and so find that context again through Driven::Current() when
 * they run. The print handlers read the context's bins directly, while the pointer handlers change
 * them through the create and remove commands. RemoveMinimapConsoleCommands detaches the same
 * subsystem with the list of command names.
 */
#include "Features/Minimap/Private/MinimapConsoleCommands.h"

#include <string>

#include <fmt/format.h>

#include "Core/Commands/Command.h"
#include "Core/Context/ConsoleOwner.h"
#include "Core/Context/GameContext.h"
#include "Core/Context/KeyBin.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Console/Console.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Text/Printable.h"
#include "Engine/UI/Graphic.h"
#include "Features/Minimap/MinimapSubsystem.h"
#include "Features/Minimap/MinimapView.h"
#include "Features/Minimap/Private/IMapElement.h"
#include "Features/Minimap/Private/MapElement.h"
#include "Features/Minimap/Private/TargetPointer.h"

namespace Orvane::Features::Minimap {

namespace {

using Engine::Console;
using Engine::ConsoleError;

// Detach receives this list, so its entries have to match the names passed to AddCommand below; a
// command registered there needs its name here too.
constexpr const char* Commands[] = {"print minimap", "print pointers", "pointer add", "pointer remove"};

using Driven = Core::ConsoleOwner<const MinimapSubsystem>;

std::string Point(const Engine::Vector3& p) {
    return fmt::format("({}, {}, {})", p.x, p.y, p.z);
}

void PrintMinimap(Console& console) {
    const Driven& driven = Driven::Current();
    Core::KeyBin<MapElement*>& markers = driven.ctx->GetKeyBin<MapElement*>();
    std::string text = fmt::format("minimap: {} markers, {} views, offset ({}, {})\nmarker icons:",
                                   markers.iteration.length, driven.ctx->GetBin<MinimapView*>().elems.length,
                                   driven.owner->mapOffset.x, driven.owner->mapOffset.y);
    for (int32_t i = 0; i < markers.iteration.length; ++i) {
        const MapElement& marker = *Core::GetByIndex(markers, i);
        text += ' ';
        // A marker without an icon, or with an empty sprite name, still gets a dash, so the
        // entries line up with the markers: three markers of which the second has no icon give "a
        // - b". The view gives both branches one type without copying the sprite name.
        text += marker.icon != nullptr && !marker.icon->sprite.empty() ? std::string_view(marker.icon->sprite) : "-";
    }
    console.Print(std::move(text));
}

void PrintPointers(Console& console) {
    Core::KeyBin<TargetPointerView*>& pointers = Driven::Current().ctx->GetKeyBin<TargetPointerView*>();
    std::string line = "pointers:";
    for (int32_t i = 0; i < pointers.iteration.length; ++i) {
        TargetPointerView& pointer = *Core::GetByIndex(pointers, i);
        // LayOutPointers parks an unwanted pointer at the constant PointerHidden itself, so an
        // exact float comparison is enough to recognise it.
        const Engine::Vector3 at = pointer.Transform().position();
        // The bin is keyed by hash, so no key text can be shown; entries read "pointers: to (1.5,
        // 0.5, 2.5) hidden, to ...".
        line += fmt::format("{} to {} {}", i > 0 ? "," : "", Point(pointer.target),
                            at == PointerHidden ? "hidden" : "at " + Point(at));
    }
    console.Print(pointers.iteration.length > 0 ? line : line + " none");
}

}  // namespace

void AddMinimapConsoleCommands(Core::GameContext& ctx, const MinimapSubsystem& minimap) {
    // Attached before the commands are registered, because their handlers depend on
    // Driven::Current().
    Driven::Attach(minimap, ctx);
    Console& console = Console::Current();
    console.AddCommand("print minimap", ": prints the minimap's markers and views", 0, 0,
                       [](Console& c, const Console::Arguments&) { PrintMinimap(c); });
    console.AddCommand("print pointers", ": lists the target pointers", 0, 0,
                       [](Console& c, const Console::Arguments&) { PrintPointers(c); });
    console.AddCommand("pointer add", "KEY X Y Z: points a target pointer at a place", 4, 4,
                       [](Console& c, const Console::Arguments& a) {
                           TargetPointerCreateCommand command;
                           command.key = a.words[0];
                           // dungeonPointer keeps its default of false, so a pointer added here is
                           // hidden while the player is inside a run.
                           command.target = {Engine::ReadCoordinate(a.words[1]),
                                             Engine::ReadCoordinate(a.words[2]),
                                             Engine::ReadCoordinate(a.words[3])};
                           Core::Execute(*Driven::Current().ctx, command);
                           c.Print("pointer " + command.key + " to " + Point(command.target));
                       });
    console.AddCommand(
        "pointer remove", "KEY: takes a target pointer away", 1, 1,
        [](Console& c, const Console::Arguments& a) {
            TargetPointerRemoveCommand command;
            command.key = a.words[0];
            const Core::KeyBin<TargetPointerView*>& pointers =
                Driven::Current().ctx->GetKeyBin<TargetPointerView*>();
            TargetPointerView* pointer = nullptr;
            // The remove command ignores an unknown key silently, so the lookup is made here first
            // to give the user an error. It must hash the key just as the command runners do.
            if (!Core::TryGet(pointers, Core::StringHash(command.key), pointer))
                throw ConsoleError(
                    fmt::format("there is no pointer '{}' to remove (print pointers lists the {} there are)",
                                Engine::Printable(command.key), pointers.iteration.length));
            Core::Execute(*Driven::Current().ctx, command);
            c.Print("pointer " + command.key + " removed");
        });
}

void RemoveMinimapConsoleCommands(const MinimapSubsystem& minimap) {
    Driven::Detach(minimap, Commands);
}

}  // namespace Orvane::Features::Minimap
