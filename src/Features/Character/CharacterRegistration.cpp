#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Features/Character/AssemblyCharacterSubsystem.h"

namespace Orvane::Features::Character {

void RegisterCharacter() {
    using Subsystems = Core::TypeRegistry<Core::Subsystem<>>;
    Subsystems::Register<AssemblyCharacterSubsystem>();
    Subsystems::Register<ReviveCharacterSubsystem>();
    Subsystems::Register<UpdateCharacterViewSubsystem>();
}

}  // namespace Orvane::Features::Character
