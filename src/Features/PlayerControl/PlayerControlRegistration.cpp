/*
 * Adds the player-control systems to the subsystem registry: the frame step that drives the
 * character, the stand-still timer, and the two halves of a death, its command and its queued
 * process.
 */
#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Features/PlayerControl/Private/CharacterDeath.h"
#include "Features/PlayerControl/Private/PlayerSubsystem.h"

namespace Orvane::Features::PlayerControl {

void RegisterPlayerControl() {
    using Subsystems = Core::TypeRegistry<Core::Subsystem<>>;
    Subsystems::Register<PlayerSubsystem>();
    Subsystems::Register<UnitStandByTimerSystem>();
    Subsystems::Register<CharacterDeathSubsystem>();
    Subsystems::Register<CharacterDeathProcessor>();
}

}  // namespace Orvane::Features::PlayerControl
