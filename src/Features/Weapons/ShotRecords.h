#pragma once

#include <cstdint>
#include <string>

#include "Engine/Math/Vector.h"
#include "Engine/Scene/Handle.h"

namespace Orvane::Engine {
class Transform;
}
namespace Orvane::Features::Character {
class UnitCore;
}

namespace Orvane::Features::Weapons {

// One pending projectile shot: the volleys it still has to fire and when.
struct ShootBulletData {
    int32_t hitMask = 0;
    int32_t bulletMask = 0;
    Engine::Handle<Character::UnitCore> source;
    Engine::Handle<Character::UnitCore> autoTarget;
    Engine::Handle<Character::UnitCore> secondaryTarget;
    bool followTarget = false;
    // Seconds before the first volley.
    float shootDelay = 0.0f;
    int32_t sequentialShots = 0;
    // Seconds between volleys.
    float sequentialDelay = 0.0f;
    float currentSequentialDelay = 0.0f;
    // How far each aim point of a sequence scatters horizontally.
    float randomTargetOffset = 0.0f;
    bool hitPlayed = false;
    bool useGroupTarget = false;
    std::string shotCameraShakeKey;
    // A sequence or a delayed shot, which is abandoned when the shooter stops being able to attack.
    bool isDelayed = false;
};

// One melee swing, waiting for its hit moment.
struct MeleeSmashData {
    // Seconds until the hit.
    float timer = 0.0f;
    float radius = 0.0f;
    // Cone width in degrees.
    float visionAngle = 0.0f;
    int32_t hitMask = 0;
    // The attacker's root, and its view whose forward is the swing's direction.
    Engine::Transform* tr = nullptr;
    Engine::Transform* dirTr = nullptr;
    bool slashPlayed = false;
    Engine::Handle<Character::UnitCore> source;
    // Hit the followed target instead of searching the cone.
    bool autoHit = false;
    Engine::Handle<Character::UnitCore> target;
    std::string impactKey;
    std::string muzzleKey;
    bool inited = false;
    float fullTimer = 0.0f;
    bool byPlayer = false;
    bool triggerDoubleAttack = false;
    Engine::Vector3 attackDirection{0.0f};
};

// One frame of a spray weapon's fire, resolved in the frame it was made.
struct SprayWeaponData {
    float radius = 0.0f;
    float collateralRadius = 0.0f;
    float visionAngle = 0.0f;
    float laserThickness = 0.0f;
    int32_t hitMask = 0;
    Engine::Transform* tr = nullptr;
    Engine::Transform* dirTr = nullptr;
    Engine::Transform* laserOrigin = nullptr;
    bool laser = false;
    bool hasPenetration = false;
    // Per second.
    double damage = 0.0;
    Engine::Handle<Character::UnitCore> source;
};

}  // namespace Orvane::Features::Weapons
