#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Pools/BaseView.h"
#include "Core/Providers/StaticData.h"
#include "Core/Providers/StaticDataProvider.h"
#include "Engine/Math/Vector.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Handle.h"
#include "Features/Shooting/CollisionMap.h"
#include "Game/ItemEnums.h"

namespace Orvane::Engine {
class GameObject;
class NavMeshAgent;
class ParticleSystem;
class Rigidbody;
}  // namespace Orvane::Engine
namespace Orvane::Features::Items {
struct ItemCurveKey;
}

namespace Orvane::Features::Shooting {

// Opens while a delayed missile waits to go off: captures every walking non-player unit that comes
// within its radius and pulls it to the centre with a force that grows with the square of its distance.
class BlackHoleGravitation final : public Engine::Component {
public:
    float radius = 3.0f;
    float gravityForce = 180.0f;
    Engine::LayerMask resultsLayerMask;
    bool initialized = false;

    void Initialize(float radius, Engine::LayerMask mask, CollisionMap& map);
    // Lets every captured unit walk again, as it walked before.
    void Cleanup();
    // One frame of the pull; the engine's update calls it while initialised.
    void Pull(float deltaTime);
    int32_t CapturedCount() const { return static_cast<int32_t>(affectedUnits_.size()); }
    // The pull on a unit at `position` over one frame: toward the centre on the ground, growing with the
    // square of the distance.
    static Engine::Vector3 PullForce(const Engine::Vector3& centre, const Engine::Vector3& position,
                                     float gravityForce, float deltaTime);

protected:
    void Update() override;

private:
    struct CapturedUnitData {
        Engine::Collider* collider = nullptr;
        Engine::Handle<Character::UnitCore> unit;
        float agentSpeed = 0.0f;
        bool wasKinematic = false;
    };
    CollisionMap* collisionMap_ = nullptr;
    std::vector<CapturedUnitData> affectedUnits_;
    std::array<Engine::Collider*, Engine::Physics::QueryBufferSize> results_{};
};

// A pooled projectile in flight.
class BulletView final : public Core::BaseView {
public:
    Engine::Rigidbody* rb = nullptr;
    Engine::Vector3 direction{0.0f};
    Engine::Quaternion collisionRot{1.0f, 0.0f, 0.0f, 0.0f};
    Engine::Vector3 collisionPoint{0.0f};
    Engine::Vector3 prevPos{0.0f};
    Engine::Vector3 throwMiddle{0.0f};
    Engine::Vector3 targetPosition{0.0f};
    int32_t layer = 0;
    double range = 0.0;
    Engine::Handle<Character::UnitCore> source;
    Engine::Handle<Character::UnitCore> target;
    float speed = 0.0f;
    bool missile = false;
    bool checkCollisionOnMove = false;
    bool hasPenetration = false;
    bool isShard = false;
    bool isHeadshot = false;
    bool followTarget = false;
    bool reached = false;
    float delayedDetonation = 0.0f;
    float radius = 0.0f;
    // Progress along the path, 0..1.
    float travel = 0.0f;
    float aprLength = 0.0f;
    float penetrationPushForce = 0.0f;
    float damageMultiplier = 1.0f;
    int32_t shardsCount = 0;
    int64_t shotIndex = 0;
    float shardsDamageMultiplier = 1.0f;
    double maxTravelDistance = 0.0;
    Engine::GameObject* showOnPlayObject = nullptr;
    Game::TrajectoryType trajectoryType = Game::TrajectoryType::Forward;
    const std::vector<Items::ItemCurveKey>* speedCurve = nullptr;
    const std::vector<Items::ItemCurveKey>* speedCurveByRange = nullptr;
    bool hasRangeSpeedCurve = false;
    bool hasSpeedCurve = false;
    std::string impactKey;
    std::string impactShakeKey;
    bool isSecondarySource = false;
    // Shown while a landed missile waits to go off.
    Engine::GameObject* missileChargeObject = nullptr;
    BlackHoleGravitation* gravitation = nullptr;
    Engine::Vector3 StartPos{0.0f};
    float MaxHeight = 0.0f;
    float StartHeight = 0.0f;
    int32_t HitLayer = 0;
    float Gravity = 0.0f;

    // Where shots at the target aim: the middle of its body, or its root without one.
    Engine::Vector3 AutoTargetPos() const;

    void OnGet(Core::GameContext& ctx) override;
    void OnReclaim(Core::GameContext& ctx) override;
};

// A short-lived effect: a muzzle flash, a shell, an impact or an explosion, done when its particles are.
class ShotEffectView : public Core::BaseView {
public:
    Engine::ParticleSystem* ps = nullptr;
    // Played once per impact; empty for none.
    std::string sound;

    void OnReclaim(Core::GameContext& ctx) override;
};
class MuzzleView final : public ShotEffectView {
public:
    void OnGet(Core::GameContext& ctx) override;
};
class ShellView final : public ShotEffectView {};
class ImpactView final : public ShotEffectView {
public:
    void OnGet(Core::GameContext& ctx) override;
};

// The ground marker under a missile in flight.
class MissileZoneView final : public Core::BaseView {
public:
    Engine::Handle<BulletView> target;
    Engine::GameObject* root = nullptr;

    void OnGet(Core::GameContext& ctx) override;
    void OnReclaim(Core::GameContext& ctx) override;
};

template <class TView>
class ShotViewData : public Core::StaticData<TView> {
public:
    static ShotViewData Read(const Engine::AssetNode& node) {
        ShotViewData data;
        static_cast<Core::StaticData<TView>&>(data) = Core::StaticData<TView>::Read(node);
        return data;
    }
};

// One keyed pool per template: {"data": [{"key", "asset", "warmUp"?, "amount"?}]}.
class BulletViewProvider final : public Core::StaticDataProvider<BulletView, ShotViewData<BulletView>> {};
class MuzzleDataProvider final : public Core::StaticDataProvider<MuzzleView, ShotViewData<MuzzleView>> {};
class ShellDataProvider final : public Core::StaticDataProvider<ShellView, ShotViewData<ShellView>> {};
class ImpactDataProvider final : public Core::StaticDataProvider<ImpactView, ShotViewData<ImpactView>> {};
class MissileZoneDataProvider final
    : public Core::StaticDataProvider<MissileZoneView, ShotViewData<MissileZoneView>> {};

// The templates the shot views are made from, built in code with their looks.
void RegisterShotTemplates();

}  // namespace Orvane::Features::Shooting
