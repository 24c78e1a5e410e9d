/*
 * Connects the debug console to the running game. Add stores the context in a runtime slot and
 * registers the cheat variables and "print character"; the handler later fetches the context from
 * that slot. Remove empties the slot and withdraws the command.
 */
#include "Features/Initializing/StartupConsoleCommands.h"

#include <fmt/format.h>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/Utils/FloatExtension.h"
#include "Engine/Console/Console.h"
#include "Engine/Runtime/Runtime.h"
#include "Features/Character/CharacterCore.h"
#include "Features/GameData/PlayerDataModel.h"
#include "Game/CheatVariables.h"

namespace Orvane::Features::Initializing {

namespace {

// The handler is a plain function and cannot capture the context, so it is kept here. The pointer
// does not own the context.
struct Driven {
    Core::GameContext* context = nullptr;
};

void PrintCharacter(Engine::Console& console, const Engine::Console::Arguments&) {
    Core::GameContext* ctx = Engine::Runtime::Slot<Driven>().context;
    if (ctx == nullptr)
        throw Engine::ConsoleError("the game has not started");
    const Core::Bin<Character::CharacterCore*>& characters = ctx->GetBin<Character::CharacterCore*>();
    // An empty bin is an ordinary answer, not an error; without this return the read of element 0
    // below would be out of range.
    if (characters.elems.length == 0) {
        console.Print("character: not assembled");
        return;
    }
    const Character::CharacterCore& character = *characters.elems.data[0];
    const Engine::Vector3 at = character.Position();
    const auto* player = ctx->Find<GameData::PlayerDataModel>();
    // Health prints as 0 when no player model is found.
    console.Print(fmt::format("character: at ({:g}, {:g}, {:g}), health {}, body {}", at.x, at.y, at.z,
                              Core::FloatExtension::Format(player != nullptr ? player->health->Value() : 0.0),
                              character.hasView ? "on" : "none"));
}

}  // namespace

void StartupConsoleCommands::Add(Core::GameContext& context) {
    Engine::Runtime::Slot<Driven>().context = &context;
    Engine::Console& console = Engine::Console::Current();
    Inventory::CheatVariables::AddConsoleVariables(console);
    console.AddCommand("print character", ": prints where the character is and its health", 0, 0,
                       &PrintCharacter);
}

void StartupConsoleCommands::Remove() {
    Engine::Runtime::Slot<Driven>().context = nullptr;
    Engine::Console::Current().RemoveCommand("print character");
}

}  // namespace Orvane::Features::Initializing
