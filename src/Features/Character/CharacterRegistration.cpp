/*
 * Adds the character's assembly, revival, body, weapon and arm-aiming subsystems to the subsystem
 * registry and registers BuildBodyView as the built-in builder of the body template, all in one
 * call that keeps no state of its own.
 */
#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Engine/Scene/Templates.h"
#include "Features/Character/Private/ArmIKUpdateSystem.h"
#include "Features/Character/Private/AssemblyCharacterSubsystem.h"
#include "Features/Character/UnitFigure.h"

namespace Orvane::Features::Character {

void RegisterCharacter() {
    using Subsystems = Core::TypeRegistry<Core::Subsystem<>>;
    Subsystems::Register<AssemblyCharacterSubsystem>();
    Subsystems::Register<ReviveCharacterSubsystem>();
    Subsystems::Register<UpdateCharacterViewSubsystem>();
    Subsystems::Register<UpdateCharacterWeaponSubsystem>();
    Subsystems::Register<ArmIKUpdateSystem>();
    Engine::Templates::RegisterBuiltIn(BodyTemplate, &BuildBodyView);
}

}  // namespace Orvane::Features::Character
