#pragma once

#include <exception>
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

    // A command acting on the attached owner: `body(console, owner, ctx, arguments)`. Without an owner the
    // command fails with `missing`; any other failure of the body becomes a console error with its text.
    template <class Body>
    static Engine::Console::Handler Guarded(const char* missing, Body body) {
        return [missing, body](Engine::Console& console, const Engine::Console::Arguments& arguments) {
            const ConsoleOwner& driven = Current();
            if (driven.owner == nullptr)
                throw Engine::ConsoleError(missing);
            try {
                body(console, *driven.owner, *driven.ctx, arguments);
            } catch (const Engine::ConsoleError&) {
                throw;
            } catch (const std::exception& e) {
                throw Engine::ConsoleError(e.what());
            }
        };
    }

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
