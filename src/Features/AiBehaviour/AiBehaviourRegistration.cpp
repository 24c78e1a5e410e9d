/*
 * Adds the enemy and companion AI of this feature to the registries of five base classes:
 * subsystems, data providers, sensors, action solvers and actions. One call makes all the entries
 * and takes no game context, so it handles types and build functions rather than live objects.
 * Three views also need a built-in template, which is registered right after the provider that
 * belongs to it.
 */
#include "Core/Commands/Subsystem.h"
#include "Core/Context/TypeRegistry.h"
#include "Core/Providers/DataProvider.h"
#include "Engine/Scene/Templates.h"
#include "Features/AiBehaviour/EnemySpawning.h"
#include "Features/AiBehaviour/EnemyTimeline.h"
#include "Features/AiBehaviour/EnemyUpkeep.h"
#include "Features/AiBehaviour/Private/CompanionAI.h"
#include "Features/AiBehaviour/Private/EnemyActions.h"
#include "Features/AiBehaviour/Private/EnemySensors.h"
#include "Features/AiBehaviour/Private/EnemySolvers.h"
#include "Features/AiBehaviour/Private/Recruitment.h"
#include "Features/AiBehaviour/Private/SpawnTimerBar.h"
#include "Features/AiBehaviour/TargetMarkers.h"
#include "Features/AiBehaviour/UnitViewBattleState.h"

namespace Orvane::Features::AiBehaviour {

void RegisterAiBehaviour() {
    using Subsystems = Core::TypeRegistry<Core::Subsystem<>>;
    // These two run the spawn and destroy commands. The track system registered next sends both
    // from its update, so the three work as a set.
    Subsystems::Register<EnemySpawnSubsystem>();
    Subsystems::Register<EnemyDestroySubsystem>();
    Subsystems::Register<EnemySpawnTrackSystem>();
    // Owns the event timeline that the spawn code records into. Recording does nothing when no
    // timeline is published, so spawning itself does not depend on this entry.
    Subsystems::Register<EnemyConsoleSubsystem>();
    Subsystems::Register<EnemyCullingSystem>();
    Subsystems::Register<EnemyGuardingCheckSystem>();
    Subsystems::Register<EnemyHitFlashSystem>();
    Subsystems::Register<EnemyCurrencyBarUpdateCommandRunner>();
    Subsystems::Register<PlayerTargetSubsystem>();
    Subsystems::Register<UnitViewBattleStateAnimationSystem>();
    // Provider and template go in as a pair: the first enters the type, the second ties the
    // template's name to the function that builds it.
    Core::TypeRegistry<Core::DataProvider>::Register<EnemyTargetViewProvider>();
    Engine::Templates::RegisterBuiltIn(std::string(EnemyTargetViewTemplate), &BuildEnemyTargetView);
    // The track system updates this bar for spawners whose config asks for a timer.
    Core::TypeRegistry<Core::DataProvider>::Register<EnemySpawnTimerBarProvider>();
    Engine::Templates::RegisterBuiltIn(std::string(EnemySpawnTimerBarTemplate), &BuildEnemySpawnTimerBar);
    Core::TypeRegistry<Core::DataProvider>::Register<RecruitmentBarProvider>();
    Engine::Templates::RegisterBuiltIn(std::string(RecruitmentBarTemplate), &BuildRecruitmentBar);

    using Sensors = Core::TypeRegistry<AI::BaseSensor>;
    Sensors::Register<ClosestEnemySensor>();
    Sensors::Register<ClosestNPCSensor>();
    Sensors::Register<AggressionSensor>();
    Sensors::Register<EnemyRegenSensor>();
    Sensors::Register<PropRegenSensor>();
    Sensors::Register<HealthBarSensor>();
    Sensors::Register<CompanionClosestEnemySensor>();

    using Solvers = Core::TypeRegistry<AI::BaseActionSolver>;
    // Solvers and actions do not match one to one. HideSolver and SeekSolver, for instance, have
    // no action of the same name below, and AimAction has no solver of its name, so adding one
    // side does not always call for the other.
    Solvers::Register<StunSolver>();
    Solvers::Register<ReloadSolver>();
    Solvers::Register<DeathSolver>();
    Solvers::Register<AwareOfPlayerSolver>();
    Solvers::Register<FindBestPositionSolver>();
    Solvers::Register<AttackClosestNPCSolver>();
    Solvers::Register<MoveToClosestNPCSolver>();
    Solvers::Register<PatrolSolver>();
    Solvers::Register<StationarySolver>();
    Solvers::Register<HideSolver>();
    Solvers::Register<MoveSolver>();
    Solvers::Register<ChasePlayerSolver>();
    Solvers::Register<ShootSolver>();
    Solvers::Register<IdleSolver>();
    Solvers::Register<PatrolBoundsSolver>();
    Solvers::Register<IdlePropSolver>();
    Solvers::Register<SeekSolver>();
    Solvers::Register<CompanionMoveToEnemySolver>();
    Solvers::Register<FollowSolver>();
    Solvers::Register<CompanionShootSolver>();
    Solvers::Register<CompanionIdleSolver>();
    Solvers::Register<RecruitmentSolver>();
    Solvers::Register<RecruitedSolver>();

    using Actions = Core::TypeRegistry<AI::BaseAction>;
    Actions::Register<StunAction>();
    Actions::Register<ReloadAction>();
    Actions::Register<ShootAction>();
    Actions::Register<AimAction>();
    Actions::Register<MoveAction>();
    Actions::Register<ChasePlayerAction>();
    Actions::Register<PatrolBoundsAction>();
    Actions::Register<IdleAction>();
    Actions::Register<IdlePropAction>();
    Actions::Register<PlayAnimationAction>();
    Actions::Register<DeathAction>();
    Actions::Register<CompanionFollowAction>();
    Actions::Register<CompanionShootAction>();
    Actions::Register<CompanionIdleAction>();
    Actions::Register<RecruitmentAction>();
    Actions::Register<RecruitedAction>();
}

}  // namespace Orvane::Features::AiBehaviour
