#pragma once

#include <array>
#include <cstdint>

#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"
#include "Core/Context/Bin.h"
#include "Engine/Math/Vector.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Component.h"
#include "Features/Shooting/CollisionMap.h"
#include "Features/Weapons/ShotRecords.h"

namespace Orvane::Engine {
class ShapeRenderer;
class Transform;
}  // namespace Orvane::Engine
namespace Orvane::Features::Input {
struct InputData;
}

namespace Orvane::Features::Shooting {

// Counts each swing down to its hit moment, shows the slash just before, then hits the followed target
// or every unit in the cone in front of the attacker.
class MeleeAttackSubsystem final : public Core::Subsystem<Weapons::MeleeSmashData>, public Core::IUpdate {
public:
    // How far in front of a unit's middle the hit's spark shows.
    static constexpr float ImpactOffset = 0.8f;

    void OnAwake(Core::GameContext& ctx) override;
    void OnUpdate(const Core::UpdateVars& vars) override;
    void ApplyHit(Character::UnitCore& damagable, Character::UnitCore* source,
                  const Engine::Quaternion& hitRotation, const Engine::Vector3& hitPosition);
    // Fills the visible colliders: those within the radius whose direction from the centre lies within
    // half the angle of `direction`; the attacker's own body never.
    int32_t CheckCollision(const Engine::Vector3& center, const Engine::Vector3& direction, float visionAngle,
                           float radius, int32_t hitMask, const Character::UnitCore* source);

    std::array<Engine::Collider*, Engine::Physics::QueryBufferSize> visibleTargets{};

private:
    CollisionMap* collisionMap_ = nullptr;
    std::array<Engine::Collider*, Engine::Physics::QueryBufferSize> targetsWithinDistance_{};
};

// Spins spray weapons and miniguns up while their unit attacks and down after.
class SprayActivationSubsystem final : public Core::Subsystem<>, public Core::IAwake, public Core::IUpdate {
public:
    static constexpr float MinigunHold = 5.0f;

    void OnAwake(Core::GameContext& ctx) override;
    void OnUpdate(const Core::UpdateVars& vars) override;
    static void Spin(Character::UnitCore& unit, float dt);

private:
    CollisionMap* collisionMap_ = nullptr;
    Core::Bin<Character::CharacterCore*>* characters_ = nullptr;
};

// Resolves the spray records of the frame: a cone for a flamethrower, a thick ray for a laser, with
// damage per second scaled by the frame time.
class SprayWeaponSystem final : public Core::Subsystem<Weapons::SprayWeaponData>, public Core::IUpdate {
public:
    struct SprayTargetData {
        Engine::Collider* target = nullptr;
        bool isCollateral = false;
    };

    void OnAwake(Core::GameContext& ctx) override;
    void OnUpdate(const Core::UpdateVars& vars) override;
    void ApplyHit(float deltaTime, Character::UnitCore* source, Character::UnitCore& damagable, double damage,
                  bool isCollateral);
    void CheckCollisionCone(const Engine::Vector3& center, const Engine::Vector3& direction,
                            float visionAngle, float radius, int32_t hitMask,
                            const Character::UnitCore* source);
    // Sets the source's beam length and impact point.
    void CheckCollisionLaser(Character::UnitCore& source, bool hasPenetration,
                             const Engine::Transform& laserOrigin, float radius, float collateralRadius,
                             int32_t hitMask, float laserThickness);

    std::array<SprayTargetData, Engine::Physics::QueryBufferSize> visibleTargets{};
    int32_t visibleCount = 0;

private:
    void List(Engine::Collider* collider, bool collateral);
    CollisionMap* collisionMap_ = nullptr;
    std::array<Engine::Collider*, Engine::Physics::QueryBufferSize> targetsWithinDistance_{};
    std::array<Engine::RaycastHit, Engine::Physics::QueryBufferSize> targetsRaycastHits_{};
};

// The beam of a laser gun: a thin bar from the barrel, `Distance` long.
class LaserBeam final : public Engine::Component {
public:
    float Distance = 0.0f;
    Engine::ShapeRenderer* bar = nullptr;

    // The beam on the weapon's barrel, made the first time a laser fires from it.
    static LaserBeam& Of(Engine::Transform& laserTr);
    void Show(bool active);
};

// Grows a laser's beam toward what it hits and lets it fade once the unit stops firing.
class SprayLaserVisualSubsystem final : public Core::Subsystem<>, public Core::IAwake, public Core::IUpdate {
public:
    void OnAwake(Core::GameContext& ctx) override;
    void OnUpdate(const Core::UpdateVars& vars) override;
    static void Update(Character::UnitCore& unit, bool moving, float dt);

private:
    CollisionMap* collisionMap_ = nullptr;
    Core::Bin<Character::CharacterCore*>* characters_ = nullptr;
    Core::Bin<Input::InputData>* inputs_ = nullptr;
};

// Plays a spray weapon's particles while its view's appear time lasts (the aim keeps it up while the
// player aims) and stops them after; the effect is sized to the weapon's spread and reach.
class SprayWeaponVisualSubsystem final : public Core::Subsystem<>, public Core::IAwake, public Core::IUpdate {
public:
    void OnAwake(Core::GameContext& ctx) override;
    void OnUpdate(const Core::UpdateVars& vars) override;
    static void Update(Character::UnitCore& unit, float dt);

private:
    CollisionMap* collisionMap_ = nullptr;
    Core::Bin<Character::CharacterCore*>* characters_ = nullptr;
};

}  // namespace Orvane::Features::Shooting
