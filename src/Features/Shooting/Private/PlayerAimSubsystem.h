#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"
#include "Core/Context/Bin.h"
#include "Engine/Math/Vector.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/Color.h"
#include "Features/Shooting/AimTargets.h"

namespace Orvane::Engine {
class ShapeRenderer;
class Transform;
}  // namespace Orvane::Engine
namespace Orvane::Features::Character {
class CharacterCore;
class UnitCore;
}  // namespace Orvane::Features::Character
namespace Orvane::Features::Enemies {
class EnemyCore;
}
namespace Orvane::Features::Input {
struct InputData;
}

namespace Orvane::Features::Shooting {

// The two rings around the character that show its reach; they fade in while an enemy is near.
class RangeCircles final : public Engine::Component {
public:
    std::array<Engine::ShapeRenderer*, 2> radiuses{};
    // The outer colours' alphas, 0..1.
    std::array<float, 2> alpha{};

    static RangeCircles& Of(Character::CharacterCore& character);
    void Show(float radius);
};

// The player never presses fire: the aim locks on the nearest live enemy in range, turns the character
// to it and fires whenever the cadence allows and the character faces it within FacingTolerance.
class PlayerAimSubsystem final : public Core::Subsystem<>, public Core::IAwake, public Core::IUpdate {
public:
    static constexpr float KNOCK_OUT_AIM_DISTANCE = 5.0f;
    static constexpr float minAppearingDistance = 225.0f;
    static constexpr float FacingTolerance = 5.0f;

    float closestEnemyDistance = 0.0f;
    float secondaryClosestEnemyDistance = 0.0f;

    void OnAwake(Core::GameContext& ctx) override;
    void OnUpdate(const Core::UpdateVars& vars) override;
    void Aim(Character::CharacterCore& character, const Input::InputData& input, float dt);

    // The nearest live enemy (skipping a guarded one for the nearest unguarded one met before it) and
    // the nearest other one.
    bool TryFindTarget(const Character::CharacterCore& player, Character::UnitCore*& closest,
                       Character::UnitCore*& secondary);
    static void UpdateManualAim(float dt, const Input::InputData& input, Character::CharacterCore& player);
    static bool CheckSecondaryTarget(const Character::CharacterCore& source, const Character::UnitCore& autoTarget,
                                     const Character::UnitCore* secondaryTarget, float sqrAr, bool& needToSwap);
    static float FastDistance(const Engine::Vector3& source, const Engine::Vector3& target);

private:
    void DropTarget(Character::CharacterCore& character);
    Core::Bin<Character::CharacterCore*>* players_ = nullptr;
    Core::Bin<Input::InputData>* inputs_ = nullptr;
    Core::Bin<Enemies::EnemyCore*>* enemies_ = nullptr;
    Core::Bin<AimTarget>* targets_ = nullptr;
};

// Scans for targets inside a view cone now and then, and draws the cone as rays cut by obstacles.
class ConeOfVision final : public Engine::Component {
public:
    struct RaycastData {
        bool hit = false;
        Engine::Vector3 point{0.0f};
        float distance = 0.0f;
        float angle = 0.0f;
    };
    struct MeshEdgePosition {
        Engine::Vector3 pointA{0.0f};
        Engine::Vector3 pointB{0.0f};
    };

    Engine::Color activeColor{1.0f, 0.2f, 0.2f, 0.4f};
    Engine::Color normalColor{1.0f, 1.0f, 1.0f, 0.25f};
    Engine::LayerMask obstacleMask;
    float visionRadius = 5.0f;
    float visionAngle = 20.0f;
    Engine::Vector3 direction{0.0f, 0.0f, 1.0f};
    Engine::Vector3 eulerAngles{0.0f};
    Engine::Vector3 offsetLeft{0.0f};
    Engine::Vector3 offsetRight{0.0f};
    bool shouldScanForTargets = true;
    Engine::LayerMask targetMask;
    float scanFrequencyInSeconds = 1.0f;
    bool shouldDrawMesh = true;
    float meshDensity = 0.2f;
    int32_t edgePrecision = 3;
    float edgeThreshold = 0.5f;
    Engine::ShapeRenderer* meshRenderer = nullptr;

    std::vector<Engine::Transform*> visibleTargets;
    // The cone's outline in its local space: the two offsets, then the view points (a fan from vertex 0).
    std::vector<Engine::Vector3> vertices;
    Engine::Color color{0.0f};

    Engine::Vector3 Center() const;
    void SetDirectionAndAngles(const Engine::Vector3& newDirection, const Engine::Vector3& newEulerAngles);
    void Disable();
    void ScanForTargets();
    void DrawMesh();
    RaycastData RaycastAtAngle(float angle) const;
    MeshEdgePosition FindMeshEdgePosition(RaycastData minimumViewCast, RaycastData maximumViewCast) const;

protected:
    void LateUpdate() override;

private:
    double lastScanTimestamp_ = -1e9;
    std::array<Engine::Collider*, Engine::Physics::QueryBufferSize> targetsWithinDistance_{};
    std::vector<Engine::Vector3> viewPoints_;
};

}  // namespace Orvane::Features::Shooting
