#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Core/Commands/Command.h"
#include "Engine/Math/Vector.h"
#include "Engine/Scene/Handle.h"
#include "Game/ItemEnums.h"

namespace Orvane::Engine {
class Transform;
}
namespace Orvane::Features::Character {
class UnitCore;
}
namespace Orvane::Features::Items {
struct ItemCurveKey;
}

namespace Orvane::Features::Shooting {

class BulletView;

// One projectile to launch: a volley's pellet, a rocket, a shard.
struct SpawnBulletCommand : Core::ICommand {
    std::string key;
    Engine::Vector3 position{0.0f};
    Engine::Vector3 direction{0.0f};
    Engine::Vector3 targetPosition{0.0f};
    Engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float speed = 0.0f;
    // The blast radius of a missile.
    float radius = 0.0f;
    float gravity = 0.0f;
    float penetrationPushForce = 0.0f;
    float damageMultiplier = 1.0f;
    float randomStartOffset = 0.0f;
    // Seconds a landed missile waits before it goes off.
    float delayedDetonation = 0.0f;
    int32_t layer = 0;
    int32_t collisionLayer = 0;
    int32_t shardsCount = 0;
    double range = 0.0;
    Engine::Handle<Character::UnitCore> source;
    Engine::Handle<Character::UnitCore> target;
    int64_t shotIndex = 0;
    Game::TrajectoryType trajectoryType = Game::TrajectoryType::Forward;
    float shardsDamageMultiplier = 1.0f;
    // Horizontal distance from the start after which a bullet that met nothing is gone.
    double maxTravelDistance = 0.0;
    bool missile = false;
    // Flies after the target wherever it goes.
    bool autoTarget = false;
    bool hasPenetration = false;
    bool projectileCheckColOnMove = false;
    bool isShard = false;
    bool isHeadshot = false;
    // Shared with the weapon's setup, which outlives every projectile it fires.
    const std::vector<Items::ItemCurveKey>* speedCurve = nullptr;
    const std::vector<Items::ItemCurveKey>* speedCurveByRange = nullptr;
    std::string impactKey;
    bool isSecondarySource = false;
};

// The end of a projectile's flight, for the hit rules.
struct ProcessBulletImpactCommand : Core::ICommand {
    Engine::Vector3 startPos{0.0f};
    Engine::Vector3 targetPos{0.0f};
    Engine::Vector3 forwardDir{0.0f};
    Engine::Quaternion projectileRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Engine::Handle<Character::UnitCore> collideTarget;
    Engine::Handle<Character::UnitCore> source;
    std::string impactEffectKey;
    int32_t hitLayer = 0;
    float missileRadius = 0.0f;
    float penetrationPushForce = 0.0f;
    float damageMultiplier = 1.0f;
    int64_t shotIndex = 0;
    bool isMissile = false;
    bool hasPenetration = false;
    bool isShard = false;
    bool isHeadshot = false;
    std::string impactCameraShakeKey;
    bool IsSecondarySource = false;
    float shardSamageMultiplier = 1.0f;
    float stunPushForce = 0.0f;
};

// A landed missile waiting to go off.
struct BulletMissileData {
    Engine::Handle<BulletView> elemView;
    Engine::Vector3 targetPos{0.0f};
    Engine::Vector3 collidePosition{0.0f};
    float detonation = 0.0f;
    float maxDetonation = 0.0f;
    Engine::Handle<Character::UnitCore> collideTarget;
};

// The ground marker under a missile in flight.
struct SpawnMissileZoneCommand {
    Engine::Handle<BulletView> missile;
    Engine::Vector3 targetPos{0.0f};
    std::string zoneKey;
};

struct SpawnMuzzleCommand : Core::ICommand {
    std::string key;
    Engine::Transform* root = nullptr;
    Engine::Vector3 position{0.0f};
    Engine::Quaternion quaternion{1.0f, 0.0f, 0.0f, 0.0f};
};

struct SpawnShellCommand : Core::ICommand {
    std::string key;
    Engine::Vector3 position{0.0f};
    Engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

struct SpawnImpactCommand : Core::ICommand {
    std::string key;
    Engine::Vector3 position{0.0f};
    Engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace Orvane::Features::Shooting
