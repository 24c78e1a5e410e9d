#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"
#include "Core/Context/Bin.h"
#include "Core/Context/IDisposable.h"
#include "Engine/Math/Vector.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/Color.h"

namespace Orvane::Engine {
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
class ShapeRenderer;
class Transform;
}  // namespace Orvane::Engine
namespace Orvane::Features::Character {
class CharacterCore;
class ITarget;
class UnitCore;
}  // namespace Orvane::Features::Character
namespace Orvane::Features::Enemies {
class EnemyCore;
}
namespace Orvane::Features::Input {
struct InputData;
}

namespace Orvane::Features::Shooting {

// The two rings on the ground around the character that show its reach (the outer one at the attack
// range, the inner at half of it); they fade in while an enemy is near.
class RangeCircles final : public Engine::Component {
public:
    static constexpr int32_t Segments = 32;

    std::array<std::array<Engine::ShapeRenderer*, Segments>, 2> radiuses{};
    // The outer colours' alphas, 0..1.
    std::array<float, 2> alpha{};
    float radius = -1.0f;

    static RangeCircles& Of(Character::CharacterCore& character);
    void Show(float radius);
};

// The player never presses fire: the aim locks on the nearest live enemy in range, turns the character
// to it and fires whenever the cadence allows and the character faces it within FacingTolerance. Its
// current targets are published in the game's Bin<ITarget*>; an enemy leaves it as it leaves the
// enemies, so the bin never names a unit that is gone. With manual aim the aim stick only turns the
// character.
class PlayerAimSubsystem final : public Core::Subsystem<>,
                                 public Core::IAwake,
                                 public Core::IUpdate,
                                 public Core::IDisposable,
                                 public Core::IOnBinRemoveElem<Enemies::EnemyCore*> {
public:
    static constexpr float KNOCK_OUT_AIM_DISTANCE = 5.0f;
    static constexpr float minAppearingDistance = 225.0f;
    static constexpr float FacingTolerance = 5.0f;

    float closestEnemyDistance = 0.0f;
    float secondaryClosestEnemyDistance = 0.0f;

    void OnAwake(Core::GameContext& ctx) override;
    void OnUpdate(const Core::UpdateVars& vars) override;
    void Dispose() override;
    void OnBinRemoveElem(Enemies::EnemyCore* const& enemy, int32_t idx) override;
    void Aim(Character::CharacterCore& character, const Input::InputData& input, float dt);

    // The nearest live enemy (skipping a guarded one for the nearest unguarded one met before it) and
    // the nearest other one.
    bool TryFindTarget(const Character::CharacterCore& player, Character::UnitCore*& closest,
                       Character::UnitCore*& secondary);
    static void UpdateManualAim(float dt, const Input::InputData& input, Character::CharacterCore& player);
    static bool CheckSecondaryTarget(const Character::CharacterCore& source,
                                     const Character::UnitCore& autoTarget,
                                     const Character::UnitCore* secondaryTarget, float sqrAr,
                                     bool& needToSwap);
    static float FastDistance(const Engine::Vector3& source, const Engine::Vector3& target);

private:
    void DropTarget(Character::CharacterCore& character);
    Core::Bin<Character::CharacterCore*>* players_ = nullptr;
    Core::Bin<Input::InputData>* inputs_ = nullptr;
    Core::Bin<Enemies::EnemyCore*>* enemies_ = nullptr;
    Core::Bin<Character::ITarget*>* targets_ = nullptr;
};

// Scans for targets inside a view cone now and then, and draws the cone as rays cut by obstacles: a
// fan on the ground in the active colour while it sees a target, else in the normal one.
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
    // Made with the cone when its object has none.
    Engine::MeshFilter* visionMeshFilter = nullptr;
    Engine::MeshRenderer* meshRenderer = nullptr;
    // When set, only colliders on a unit's object count as targets, and never `owner`'s: every collider
    // of the city shares one layer, so the mask alone would see walls and the watcher itself.
    bool unitsOnly = false;
    const Character::UnitCore* owner = nullptr;

    std::vector<Engine::Transform*> visibleTargets;
    // The cone's outline in its local space: the two offsets, then the view points (a fan from vertex 0).
    std::vector<Engine::Vector3> vertices;
    std::vector<int32_t> triangles;
    Engine::Color color{0.0f};

    Engine::Vector3 Center() const;
    void SetDirectionAndAngles(const Engine::Vector3& newDirection, const Engine::Vector3& newEulerAngles);
    void Disable();
    void ScanForTargets();
    void DrawMesh();
    RaycastData RaycastAtAngle(float angle) const;
    MeshEdgePosition FindMeshEdgePosition(RaycastData minimumViewCast, RaycastData maximumViewCast) const;
    const Engine::Mesh* visionMesh() const { return visionMesh_.get(); }

    ConeOfVision();
    ~ConeOfVision() override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void ShowColor();

    double lastScanTimestamp_ = -1e9;
    std::array<Engine::Collider*, Engine::Physics::QueryBufferSize> targetsWithinDistance_{};
    std::vector<Engine::Vector3> viewPoints_;
    std::unique_ptr<Engine::Mesh> visionMesh_;
    std::unique_ptr<Engine::Material> material_;
};

}  // namespace Orvane::Features::Shooting
