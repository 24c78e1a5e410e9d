#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"
#include "Core/Context/Bin.h"
#include "Engine/Math/Vector.h"
#include "Engine/Physics/Physics.h"
#include "Features/Shooting/CollisionMap.h"
#include "Features/Shooting/Private/ShotMath.h"
#include "Features/Shooting/Private/ShotViews.h"
#include "Features/Shooting/ShotCommands.h"
#include "Features/Weapons/ShotRecords.h"

namespace Orvane::Engine {
class Transform;
}
namespace Orvane::Features::Shooting {

// What the console reports of the shooting: hits resolved in the current frame and in all.
struct ShotLog {
    int64_t frame = -1;
    int32_t hitsThisFrame = 0;
    int64_t hits = 0;
    int64_t projectilesFired = 0;

    void CountHit();
};

// The nearest hit of the ray that is not the collider of `ignore`: a unit's shots never stop at its own
// body.
bool FirstHit(const Engine::Vector3& origin, const Engine::Vector3& direction, float distance, Engine::LayerMask mask,
              const Character::UnitCore* ignore, Engine::RaycastHit& hit);
// Adds the shake under `key` to the running shakes; an unknown or empty key shakes nothing.
void ShakeCamera(Core::GameContext& ctx, std::string_view key);

// Turns pending projectile shots into volleys: waits out their delays, repeats sequences, fires one or
// two barrels, spreads the pellets and launches them with a shell and a muzzle flash.
class ShootingBulletSubsystem final : public Core::Subsystem<Weapons::ShootBulletData>, public Core::IUpdate {
public:
    void OnAwake(Core::GameContext& ctx) override;
    void OnUpdate(const Core::UpdateVars& vars) override;
    // One volley at `target` from the barrel `bulletOrigin`, flashing at `muzzleOrigin`.
    void Create(const Weapons::ShootBulletData& data, Character::UnitCore* target, Engine::Transform& bulletOrigin,
                Engine::Transform& muzzleOrigin, float damageMultiplier);

private:
    CollisionMap* collisionMap_ = nullptr;
};

// Launches one projectile from its pool, rolling the headshot.
class SpawnBulletSubsystem final : public Core::CommandRunnerSubsystem<SpawnBulletCommand> {
public:
    void Run(SpawnBulletCommand command, Core::GameContext& ctx) override;
};

// Flies every live projectile and turns the end of each flight into an impact, a delayed detonation
// or nothing.
class ShootingSubsystem final : public Core::Subsystem<BulletView*>,
                                public Core::IUpdate,
                                public Core::IOnBinAddElem<BulletView*> {
public:
    void OnAwake(Core::GameContext& ctx) override;
    void OnUpdate(const Core::UpdateVars& vars) override;
    // Prepares the arc of a new projectile.
    void OnBinAddElem(BulletView* const& elem) override;

    void ProcessImpact(Character::UnitCore* collideTarget, BulletView& elem, const Engine::Vector3& targetPos);
    void GenerateShards(BulletView& elem);
    // Whether a screen point lies within the screen and its 20 percent margin.
    static bool IsTargetVisible(const Engine::Vector3& screenPosition);

private:
    bool IsVisible(const Engine::Vector3& position) const;
    CollisionMap* collisionMap_ = nullptr;
    Core::Bin<BulletMissileData>* missiles_ = nullptr;
};

// Resolves the end of a flight: the effect, the shake, who is affected, the per-shot cap, stuns,
// damage and pushes.
class ProcessBulletImpactSubsystem final : public Core::CommandRunnerSubsystem<ProcessBulletImpactCommand> {
public:
    void Run(ProcessBulletImpactCommand command, Core::GameContext& ctx) override;
    // Whether the next hit of shot `shotIndex` from `source` still damages `target` under the cap;
    // counts the hit.
    static bool CountHit(Character::UnitCore& target, const Character::UnitCore* source, int64_t shotIndex,
                         int32_t maxShots, int64_t& count);

private:
    void CollectTargets(const ProcessBulletImpactCommand& command, Core::List<Character::UnitCore*>& list);
    void CollectTargetsLine(const ProcessBulletImpactCommand& command, Character::UnitCore* collideTarget,
                            Core::List<Character::UnitCore*>& list);
    void ApplyImpact(const ProcessBulletImpactCommand& command, Character::UnitCore& target);
    void ApplyEffects(const ProcessBulletImpactCommand& command, Character::UnitCore& unit, float push);

    CollisionMap* collisionMap_ = nullptr;
    std::array<Engine::Collider*, Engine::Physics::QueryBufferSize> colliders_{};
    std::array<Engine::RaycastHit, Engine::Physics::QueryBufferSize> hits_{};
    Core::List<Character::UnitCore*> blast_{Engine::Physics::QueryBufferSize};
    Core::List<Character::UnitCore*> line_{Engine::Physics::QueryBufferSize};
};

// Landed missiles wait here to go off, opening their black hole and damage zone meanwhile.
class BulletMissileDetonationSubsystem final : public Core::Subsystem<BulletMissileData>,
                                               public Core::IUpdate,
                                               public Core::IOnBinAddElem<BulletMissileData>,
                                               public Core::IOnBinRemoveElem<BulletMissileData> {
public:
    void OnAwake(Core::GameContext& ctx) override;
    void OnUpdate(const Core::UpdateVars& vars) override;
    void OnBinAddElem(const BulletMissileData& elem) override;
    void OnBinRemoveElem(const BulletMissileData& elem, int32_t idx) override;

private:
    CollisionMap* collisionMap_ = nullptr;
};

// The ground markers under missiles in flight.
class MissileZoneSpawnSubsystem final : public Core::Subsystem<>, public Core::IAwake, public Core::IUpdate {
public:
    void OnAwake(Core::GameContext& ctx) override;
    void OnUpdate(const Core::UpdateVars& vars) override;

private:
    Core::Bin<SpawnMissileZoneCommand>* commands_ = nullptr;
    Core::Bin<MissileZoneView*>* zones_ = nullptr;
};

class SpawnMuzzleSystem final : public Core::CommandRunnerSubsystem<SpawnMuzzleCommand> {
public:
    void Run(SpawnMuzzleCommand command, Core::GameContext& ctx) override;
};
class SpawnShellSystem final : public Core::CommandRunnerSubsystem<SpawnShellCommand> {
public:
    void Run(SpawnShellCommand command, Core::GameContext& ctx) override;
};
class SpawnImpactSystem final : public Core::CommandRunnerSubsystem<SpawnImpactCommand> {
public:
    void Run(SpawnImpactCommand command, Core::GameContext& ctx) override;
};

// Returns every effect of its kind whose particles have stopped to its pool.
template <class TView>
class ProcessEffectSystem final : public Core::Subsystem<TView*>, public Core::IUpdate {
public:
    void OnUpdate(const Core::UpdateVars& vars) override;
};
using ProcessMuzzleSystem = ProcessEffectSystem<MuzzleView>;
using ProcessShellSystem = ProcessEffectSystem<ShellView>;
using ProcessImpactSystem = ProcessEffectSystem<ImpactView>;

}  // namespace Orvane::Features::Shooting
