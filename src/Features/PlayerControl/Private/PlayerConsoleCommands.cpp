/*
 * Gives the developer console three commands over the player's character. Their handlers look the
 * character up in the shared bin on each call, because a death takes it out and a later assembly
 * puts another in. None of them moves or kills by itself: they set a walk target or a health value
 * on the game's objects, and PlayerSubsystem acts on it in its frame step. Adding attaches the
 * subsystem as the commands' owner, and removing detaches it together with the command names.
 */
#include "Features/PlayerControl/Private/PlayerConsoleCommands.h"

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "Core/Context/Bin.h"
#include "Core/Context/ConsoleOwner.h"
#include "Core/Context/GameContext.h"
#include "Core/Utils/FloatExtension.h"
#include "Engine/Console/Console.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Features/Character/CharacterCore.h"
#include "Features/PlayerControl/Private/PlayerSubsystem.h"
#include "Game/ItemEnums.h"

namespace Orvane::Features::PlayerControl {

namespace {

using Character::CharacterCore;
using Engine::Console;

// The names handed to Detach on removal. They have to match the names given to AddCommand below,
// so a new command needs an entry here too.
constexpr const char* Commands[] = {"print player", "move", "kill player"};

using Driven = Core::ConsoleOwner<PlayerSubsystem>;

// The first published character, the same one PlayerSubsystem::Walk steers; null while the bin is
// empty.
CharacterCore* TheCharacter(Core::GameContext& ctx) {
    const Core::Bin<CharacterCore*>& characters = ctx.GetBin<CharacterCore*>();
    return characters.elems.length > 0 ? characters.elems.data[0] : nullptr;
}

// Searches the name table by value, so where two names share a value the first one is returned.
std::string_view WeaponName(Items::WeaponType type) {
    for (const auto& [name, value] : Game::WeaponTypeNames)
        if (value == type)
            return name;
    return "unknown";
}

std::string Number(double value) {
    return Core::FloatExtension::Format(value);
}

void PrintPlayer(Console& console, PlayerSubsystem& player, Core::GameContext& ctx) {
    CharacterCore* c = TheCharacter(ctx);
    if (c == nullptr) {
        // Between a death and the reassembly, or while the player drives a car.
        console.Print("player: not ready");
        return;
    }
    const Engine::Vector3 at = c->Position();
    const Engine::NavMeshAgent* agent = c->agent.Get();
    // The first match wins. "dying" shows between the health reaching 0 and the death taking the
    // character out of the bin. A walk started by "move" counts as "walking" even while the body
    // is held up, and the velocity is asked for only when the agent is on the mesh.
    const char* state = c->Health() <= 0.0 ? "dying"
                        : player.walkTarget  ? "walking"
                        : agent != nullptr && agent->isOnNavMesh() && agent->velocity() != Engine::Vector3{0.0f}
                            ? "moving"
                            : "standing";
    console.Print(fmt::format("player: at ({:.2f}, {:.2f}, {:.2f}), health {} of {}, weapon {}, {}{}", at.x,
                              at.y, at.z, Number(c->Health()), Number(c->MaxHealth()), WeaponName(c->Weapon.type),
                              state, agent != nullptr && agent->isOnNavMesh() ? "" : ", off the walkable ground"));
}

void Move(Console& console, PlayerSubsystem& player, Core::GameContext& ctx, const Console::Arguments& a) {
    const float x = Engine::ReadCoordinate(a.words[0]);
    const float z = Engine::ReadCoordinate(a.words[1]);
    if (TheCharacter(ctx) == nullptr)
        throw Engine::ConsoleError("the player is not ready to walk");
    // Only stores the target: the steps happen in PlayerSubsystem::Walk over the following frames,
    // which logs how the walk ended. The message below therefore reports a start, not an arrival.
    player.StartWalk({x, z});
    console.Print(fmt::format("walking to {} {}", Number(x), Number(z)));
}

void Kill(Console& console, PlayerSubsystem&, Core::GameContext& ctx) {
    CharacterCore* c = TheCharacter(ctx);
    if (c == nullptr)
        throw Engine::ConsoleError("the player is not ready: there is nobody to kill");
    // Its frame step sees the health gone and starts the death, as for any other.
    c->Health(0.0);
    console.Print("player killed");
}

}  // namespace

void AddPlayerConsoleCommands(Core::GameContext& ctx, PlayerSubsystem& player) {
    Driven::Attach(player, ctx);
    Console& console = Console::Current();
    constexpr const char* missing = "the game has no player";
    console.AddCommand("print player", ": prints the character's position, health, weapon and state", 0, 0,
                       Driven::Guarded(missing, [](Console& c, PlayerSubsystem& p, Core::GameContext& ctx,
                                                   const Console::Arguments&) { PrintPlayer(c, p, ctx); }));
    // Move reads words[0] and words[1] without counting them, relying on the 2, 2 given here.
    console.AddCommand("move", "X Z: walks the character there with the movement stick", 2, 2,
                       Driven::Guarded(missing, &Move));
    console.AddCommand("kill player", ": takes the character's health; it dies and is revived", 0, 0,
                       Driven::Guarded(missing, [](Console& c, PlayerSubsystem& p, Core::GameContext& ctx,
                                                   const Console::Arguments&) { Kill(c, p, ctx); }));
}

void RemovePlayerConsoleCommands(const PlayerSubsystem& player) {
    Driven::Detach(player, Commands);
}

}  // namespace Orvane::Features::PlayerControl
