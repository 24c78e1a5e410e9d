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
    Subsystems::Register<AssemblyCharacterSubsystem>("AssemblyCharacterSubsystem");
    Subsystems::Register<ReviveCharacterSubsystem>("ReviveCharacterSubsystem");
    Subsystems::Register<UpdateCharacterViewSubsystem>("UpdateCharacterViewSubsystem");
    Core::TypeRegistry<Core::DataProvider>::Register<UnitCoreStaticProvider>("UnitCoreStaticProvider");
    Engine::Templates::RegisterBuiltIn(std::string(EnemyTemplate), &BuildEnemyUnit);
    Engine::Templates::RegisterBuiltIn(std::string(CharacterTemplate), &BuildCharacterUnit);
}

}  // namespace Orvane::Features::Character
