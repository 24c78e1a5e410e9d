/*
 * Lets the debug console inspect the minimap and add or remove target pointers by key. The
 * handlers capture nothing: they take the context and the subsystem from Driven::Current, so
 * Attach has to come before any of them runs. Printing reads the bins directly, while changes go
 * through Core::Execute as commands. Removal detaches the subsystem together with the command
 * names.
 */
#include "Features/Minimap/MinimapConsoleCommands.h"

#include <string>

#include <fmt/format.h>

#include "Core/Commands/Command.h"
#include "Core/Context/ConsoleOwner.h"
#include "Core/Context/GameContext.h"
#include "Engine/Console/Console.h"
#include "Engine/Scene/Transform.h"
#include "Features/Minimap/IMapElement.h"
#include "Features/Minimap/MapElement.h"
#include "Features/Minimap/MinimapSubsystem.h"
#include "Features/Minimap/MinimapView.h"
#include "Features/Minimap/TargetPointer.h"

namespace Orvane::Features::Minimap {

namespace {

using Engine::Console;

// Detach gets this list, so a command added below needs its name here too.
constexpr const char* Commands[] = {"print minimap", "print pointers", "pointer add", "pointer remove"};

using Driven = Core::ConsoleOwner<const MinimapSubsystem>;

std::string Point(const Engine::Vector3& p) {
    return fmt::format("({}, {}, {})", p.x, p.y, p.z);
}

void PrintMinimap(Console& console) {
    const Driven& driven = Driven::Current();
    const Core::KeyBin<MapElement*>& markers = driven.ctx->GetKeyBin<MapElement*>();
    console.Print(fmt::format("minimap: {} markers, {} views, offset ({}, {})", markers.iteration.length,
                              driven.ctx->GetBin<MinimapView*>().elems.length, driven.owner->mapOffset.x,
                              driven.owner->mapOffset.y));
}

void PrintPointers(Console& console) {
    Core::KeyBin<TargetPointerView*>& pointers = Driven::Current().ctx->GetKeyBin<TargetPointerView*>();
    std::string line = "pointers:";
    for (int32_t i = 0; i < pointers.iteration.length; ++i) {
        TargetPointerView& pointer = *Core::GetByIndex(pointers, i);
        // PointerHidden is itself a position, so a pointer standing exactly there is reported as
        // hidden instead of with coordinates.
        const Engine::Vector3 at = pointer.Transform().position();
        // The separator is empty for the first pointer and a comma after that, as in "pointers: to
        // (1.5, 0.5, 2.5) hidden, to (4.5, 0.5, 5.5) hidden".
        line += fmt::format("{} to {} {}", i > 0 ? "," : "", Point(pointer.target),
                            at == PointerHidden ? "hidden" : "at " + Point(at));
    }
    // With no pointers the line reads "pointers: none".
    console.Print(pointers.iteration.length > 0 ? line : line + " none");
}

}  // namespace

void AddMinimapConsoleCommands(Core::GameContext& ctx, const MinimapSubsystem& minimap) {
    Driven::Attach(minimap, ctx);
    Console& console = Console::Current();
    console.AddCommand("print minimap", 0, 0, [](Console& c, const Console::Arguments&) { PrintMinimap(c); });
    console.AddCommand("print pointers", 0, 0,
                       [](Console& c, const Console::Arguments&) { PrintPointers(c); });
    // Takes a key and then x, y and z. The handler indexes all four words without checking,
    // relying on the count given here.
    console.AddCommand("pointer add", 4, 4, [](Console& c, const Console::Arguments& a) {
        TargetPointerCreateCommand command;
        command.key = a.words[0];
        command.target = {Engine::ReadNumber(a.words[1]), Engine::ReadNumber(a.words[2]),
                          Engine::ReadNumber(a.words[3])};
        Core::Execute(*Driven::Current().ctx, command);
        c.Print("pointer " + command.key + " to " + Point(command.target));
    });
    console.AddCommand("pointer remove", 1, 1, [](Console& c, const Console::Arguments& a) {
        TargetPointerRemoveCommand command;
        command.key = a.words[0];
        Core::Execute(*Driven::Current().ctx, command);
        // Printed whatever the runner did, so the message does not show that a pointer with this
        // key existed.
        c.Print("pointer " + command.key + " removed");
    });
}

void RemoveMinimapConsoleCommands(const MinimapSubsystem& minimap) {
    Driven::Detach(minimap, Commands);
}

}  // namespace Orvane::Features::Minimap
