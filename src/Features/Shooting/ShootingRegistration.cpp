#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Features/Shooting/ApplyDamage.h"
#include "Features/Shooting/CollisionMap.h"
#include "Features/Shooting/GroupedTargetSystem.h"

namespace Orvane::Features::Shooting {

void RegisterShooting() {
    using Subsystems = Core::TypeRegistry<Core::Subsystem<>>;
    Subsystems::Register<CollisionMapUpdateSystem>();
    Subsystems::Register<GroupedTargetSystem>();
    Subsystems::Register<ApplyDamageSubsystem>();
    Subsystems::Register<DamageZoneSystem>();
}

}  // namespace Orvane::Features::Shooting
