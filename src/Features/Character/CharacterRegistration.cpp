#include <string>

#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Engine/Scene/Templates.h"
#include "Features/Character/AssemblyCharacterSubsystem.h"
#include "Features/Character/UnitCoreStaticProvider.h"

namespace Orvane::Features::Character {

void RegisterCharacter() {
    using Subsystems = Core::TypeRegistry<Core::Subsystem<>>;
    Subsystems::Register<AssemblyCharacterSubsystem>();
    Subsystems::Register<ReviveCharacterSubsystem>();
    Subsystems::Register<UpdateCharacterViewSubsystem>();
    Core::TypeRegistry<Core::DataProvider>::Register<UnitCoreStaticProvider>();
    Engine::Templates::RegisterBuiltIn(std::string(EnemyTemplate), &BuildEnemyUnit);
    Engine::Templates::RegisterBuiltIn(std::string(CharacterTemplate), &BuildCharacterUnit);
}

}  // namespace Orvane::Features::Character
