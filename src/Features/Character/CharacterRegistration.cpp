#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Features/Character/AssemblyCharacterSubsystem.h"

namespace Orvane::Features::Character {

void RegisterCharacter() {
    using Subsystems = Core::TypeRegistry<Core::Subsystem<>>;
    Subsystems::Register<AssemblyCharacterSubsystem>("AssemblyCharacterSubsystem");
    Subsystems::Register<ReviveCharacterSubsystem>("ReviveCharacterSubsystem");
    Subsystems::Register<UpdateCharacterViewSubsystem>("UpdateCharacterViewSubsystem");
}

}  // namespace Orvane::Features::Character
