#include "Features/Initializing/StartupConsoleCommands.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdint>
#include <string>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Engine/Console/Console.h"
#include "Engine/Runtime/Runtime.h"
#include "Features/Character/CharacterCore.h"
#include "Features/GameData/PlayerDataModel.h"
#include "Features/Inventory/CheatVariables.h"

namespace Orvane::Features::Initializing {

namespace {

struct Driven {
    Core::GameContext* context = nullptr;
};

Engine::Console::Variable WholeNumber(int32_t Inventory::CheatVariables::*field) {
    return {[field] { return std::to_string(Inventory::CheatVariables::Current().*field); },
            [field](const std::string& text) {
                int32_t value = 0;
                const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
                if (error != std::errc() || end != text.data() + text.size())
                    throw Engine::ConsoleError("'" + text + "' is not a whole number");
                Inventory::CheatVariables::Current().*field = value;
            }};
}

void PrintCharacter(Engine::Console& console, const Engine::Console::Arguments&) {
    Core::GameContext* ctx = Engine::Runtime::Slot<Driven>().context;
    if (ctx == nullptr)
        throw Engine::ConsoleError("the game has not started");
    const Core::Bin<Character::CharacterCore*>& characters = ctx->GetBin<Character::CharacterCore*>();
    if (characters.elems.length == 0) {
        console.Print("character: not assembled");
        return;
    }
    const Character::CharacterCore& character = *characters.elems.data[0];
    const Engine::Vector3 at = character.Position();
    const auto* player = ctx->Find<GameData::PlayerDataModel>();
    console.Print(fmt::format("character: at ({:g}, {:g}, {:g}), health {:g}, body {}", at.x, at.y, at.z,
                              player != nullptr ? player->health->Value() : 0.0,
                              character.hasView ? "on" : "none"));
}

}  // namespace

void StartupConsoleCommands::Add(Core::GameContext& context) {
    Engine::Runtime::Slot<Driven>().context = &context;
    Engine::Console& console = Engine::Console::Current();
    console.AddVariable("addDays", WholeNumber(&Inventory::CheatVariables::addDays));
    console.AddVariable("addSeconds", WholeNumber(&Inventory::CheatVariables::addSeconds));
    console.AddCommand("print character", 0, 0, &PrintCharacter);
}

void StartupConsoleCommands::Remove() {
    Engine::Runtime::Slot<Driven>().context = nullptr;
    Engine::Console::Current().RemoveCommand("print character");
}

}  // namespace Orvane::Features::Initializing
