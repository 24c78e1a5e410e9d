#pragma once

#include <array>
#include <cstdint>

#include "Core/Commands/Command.h"
#include "Core/Commands/CommandRunnerSubsystem.h"
#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"
#include "Core/Context/Bin.h"
#include "Engine/Math/Vector.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Handle.h"
#include "Features/Shooting/CollisionMap.h"
#include "Game/UnitAttack.h"

namespace Orvane::Features::Character {
class UnitCore;
}

namespace Orvane::Features::Shooting {

// One discrete hit (a bullet, a missile, a melee swing, a ram) for the damage rules to resolve.
struct ApplyDamageCommand : Core::ICommand {
    Engine::Handle<Character::UnitCore> source;
    Engine::Handle<Character::UnitCore> target;
    // Carried; the resolution does not read it.
    Character::DamageType damageType = Character::DamageType::Range;
    // The hit's own share: distance falloff, collateral, pellets.
    float damageMultiplier = 1.0f;
    bool allowKnockout = false;
    bool isHeadshot = false;
    // A shard of another projectile.
    bool isSecondarySource = false;
    float shardsDamageMultiplier = 1.0f;
    // Above 0: the hit deals this instead of the rolled (and headshot) damage.
    double overrideDamage = 0.0;
};

// What a resolved hit did, for the console and the tests.
struct ResolvedHit {
    bool resolved = false;
    bool critical = false;
    bool evaded = false;
    // Nothing got through: debug invulnerability, a guarded target, or damage immunity.
    bool blocked = false;
    bool killed = false;
    // What was taken off the target's health.
    double damage = 0.0;
    double lifeSteal = 0.0;
};

// A sphere that hurts every unit inside it each frame while it lasts: what a missile leaves behind.
struct DamageZoneData {
    float lifetime = 0.0f;
    float radius = 0.0f;
    Engine::Vector3 center{0.0f};
    Engine::Handle<Character::UnitCore> source;
    // Per second, to each unit inside.
    double baseDamage = 0.0;
    Engine::LayerMask hitMask;
};

// The keys under which the floating texts of one attacker on one target add up into one number; ids
// are the units' instance ids, in 32-bit wrapping arithmetic.
struct FloatingTextKeys {
    static int32_t Miss(int32_t sourceId, int32_t targetId);
    static int32_t Headshot(int32_t sourceId, int32_t targetId);
    static int32_t LifeSteal(int32_t sourceId, int32_t targetId);
    // Also the key of damage-zone ticks.
    static int32_t Damage(int32_t sourceId, int32_t targetId);
};

// A chance fires strictly above the draw: the draw may be exactly 0, and a chance of 0 must never fire.
inline bool Fires(double chance, double draw) {
    return chance > draw;
}

// Resolves every queued hit with the one damage formula.
class ApplyDamageSubsystem final : public Core::CommandRunnerSubsystem<ApplyDamageCommand> {
public:
    static constexpr float COLLATERAL_DAMAGE_MULTIPLIER = 0.5f;
    // A kill by the player with an on-kill effect lets the next attack come this soon.
    static constexpr double OnKillAttackDelay = 0.1;

    void Run(ApplyDamageCommand command, Core::GameContext& ctx) override { Resolve(command, ctx); }

    // The whole rule of one hit. Nothing happens when either unit is gone.
    static ResolvedHit Resolve(const ApplyDamageCommand& command, Core::GameContext& ctx);

    // Continuous damage (sprays, zones) for one frame: no critical roll, evasion, headshot, guards,
    // immunity status, defence or texts. Returns what was applied.
    static double ApplyFastDamage(float deltaTime, Core::GameContext& ctx, Character::UnitCore* source,
                                  Character::UnitCore& damagable, double damage, bool isCollateral,
                                  bool disableFinalMult);
};

// Runs the zones: each frame a zone hurts the units whose own colliders it overlaps (at most
// Physics::QueryBufferSize of them), then goes once its lifetime is over; a zone whose source is gone
// goes at once.
class DamageZoneSystem final : public Core::Subsystem<DamageZoneData>, public Core::IUpdate {
public:
    void OnAwake(Core::GameContext& ctx) override;
    void OnUpdate(const Core::UpdateVars& vars) override;

    // One tick of a zone on one unit, with its floating number.
    void ApplyHit(float deltaTime, Core::GameContext& ctx, Character::UnitCore* source,
                  Character::UnitCore& damagable, double damage, bool isCollateral);

private:
    CollisionMap* collisionMap_ = nullptr;
    std::array<Engine::Collider*, Engine::Physics::QueryBufferSize> colliders_{};
};

}  // namespace Orvane::Features::Shooting
