#pragma once

#include <span>

#include "Engine/Console/Console.h"
#include "Engine/Runtime/Runtime.h"

namespace Orvane::Core {

class GameContext;

// The object of a game that a feature's console commands act on, kept per game. Only the owner attached
// last takes the commands away again, so a game that ends after the next one began leaves its commands.
template <class Owner>
struct ConsoleOwner {
    Owner* owner = nullptr;
    GameContext* ctx = nullptr;

    static ConsoleOwner& Current() { return Engine::Runtime::Slot<ConsoleOwner>(); }

    static void Attach(Owner& attached, GameContext& context) { Current() = {&attached, &context}; }

    // Removes `commands` while `detached` is the owner attached; nothing once the game's runtime is gone.
    static void Detach(const Owner& detached, std::span<const char* const> commands) {
        if (Engine::Runtime::TryCurrent() == nullptr)
            return;
        ConsoleOwner& current = Current();
        if (current.owner != &detached)
            return;
        current = {};
        for (const char* name : commands)
            Engine::Console::Current().RemoveCommand(name);
    }
};

}  // namespace Orvane::Core
