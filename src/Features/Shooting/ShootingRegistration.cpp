#include <string>

#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Engine/Scene/Templates.h"
#include "Features/Shooting/ApplyDamage.h"
#include "Features/Shooting/CollisionMap.h"
#include "Features/Shooting/GroupedTargetSystem.h"
#include "Features/Shooting/UnitCoreStaticProvider.h"

namespace Orvane::Features::Shooting {

void RegisterShooting() {
    using Subsystems = Core::TypeRegistry<Core::Subsystem<>>;
    Subsystems::Register<CollisionMapUpdateSystem>("CollisionMapUpdateSystem");
    Subsystems::Register<GroupedTargetSystem>("GroupedTargetSystem");
    Subsystems::Register<ApplyDamageSubsystem>("ApplyDamageSubsystem");
    Subsystems::Register<DamageZoneSystem>("DamageZoneSystem");
    Core::TypeRegistry<Core::DataProvider>::Register<UnitCoreStaticProvider>("UnitCoreStaticProvider");
    Engine::Templates::RegisterBuiltIn(std::string(EnemyTemplate), &BuildEnemyUnit);
    Engine::Templates::RegisterBuiltIn(std::string(CharacterTemplate), &BuildCharacterUnit);
}

}  // namespace Orvane::Features::Shooting
