/*
 * Enters the shooting feature's subsystems, data providers and built-in templates in the shared
 * registries. Subsystems and providers go in as types, while templates go in as a name with a
 * pointer to the function that builds them. The view providers and RegisterShotTemplates belong
 * together: the first supply the pools, the second the objects that fill them.
 */
#include <string>

#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Engine/Scene/Templates.h"
#include "Features/Shooting/ApplyDamage.h"
#include "Features/Shooting/CollisionMap.h"
#include "Features/Shooting/Private/BulletSystems.h"
#include "Features/Shooting/Private/GroupedTargetSystem.h"
#include "Features/Shooting/Private/MeleeAndSpray.h"
#include "Features/Shooting/Private/PlayerAimSubsystem.h"
#include "Features/Shooting/Private/ShotViews.h"
#include "Features/Shooting/UnitCoreStaticProvider.h"

namespace Orvane::Features::Shooting {

void RegisterShooting() {
    using Subsystems = Core::TypeRegistry<Core::Subsystem<>>;
    Subsystems::Register<CollisionMapUpdateSystem>();
    Subsystems::Register<GroupedTargetSystem>();
    Subsystems::Register<PlayerAimSubsystem>();
    Subsystems::Register<ShootingBulletSubsystem>();
    Subsystems::Register<SpawnBulletSubsystem>();
    Subsystems::Register<ShootingSubsystem>();
    Subsystems::Register<ProcessBulletImpactSubsystem>();
    Subsystems::Register<BulletMissileDetonationSubsystem>();
    Subsystems::Register<MissileZoneSpawnSubsystem>();
    Subsystems::Register<MeleeAttackSubsystem>();
    Subsystems::Register<SprayActivationSubsystem>();
    Subsystems::Register<SprayWeaponSystem>();
    Subsystems::Register<SprayLaserVisualSubsystem>();
    Subsystems::Register<SprayWeaponVisualSubsystem>();
    Subsystems::Register<SpawnMuzzleSystem>();
    Subsystems::Register<SpawnShellSystem>();
    Subsystems::Register<SpawnImpactSystem>();
    // These three pass a name as a string, which does not follow when the type is renamed.
    Subsystems::Register<ProcessMuzzleSystem>("ProcessMuzzleSystem");
    Subsystems::Register<ProcessShellSystem>("ProcessShellSystem");
    Subsystems::Register<ProcessImpactSystem>("ProcessImpactSystem");
    Subsystems::Register<ApplyDamageSubsystem>();
    Subsystems::Register<DamageZoneSystem>();
    using Providers = Core::TypeRegistry<Core::DataProvider>;
    Providers::Register<UnitCoreStaticProvider>();
    // One provider for each concrete view type in ShotViews.h; a new view type with a pool of its
    // own needs its provider added here as well.
    Providers::Register<BulletViewProvider>();
    Providers::Register<MuzzleDataProvider>();
    Providers::Register<ShellDataProvider>();
    Providers::Register<ImpactDataProvider>();
    Providers::Register<MissileZoneDataProvider>();
    // TrainingDummy::Spawn calls this same builder directly, so a change to BuildEnemyUnit reaches
    // the dummies as well as the enemies made from this template. The builders are passed by
    // address and not called here.
    Engine::Templates::RegisterBuiltIn(std::string(EnemyTemplate), &BuildEnemyUnit);
    Engine::Templates::RegisterBuiltIn(std::string(CityEnemyTemplate), &BuildCityEnemyUnit);
    Engine::Templates::RegisterBuiltIn(std::string(CharacterTemplate), &BuildCharacterUnit);
    RegisterShotTemplates();
}

}  // namespace Orvane::Features::Shooting
