#include "Features/Shooting/Private/PlayerAimSubsystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Core/Context/GameContext.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Math/Slerp.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/ShapeRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time.h"
#include "Features/Character/CharacterCore.h"
#include "Features/Enemies/EnemyCore.h"
#include "Features/GameData/PlayerDataModel.h"
#include "Features/Input/InputData.h"
#include "Features/Inventory/PlayerModel.h"
#include "Features/Shooting/CollisionMap.h"
#include "Features/Shooting/Private/BulletSystems.h"
#include "Features/Views/WeaponView.h"
#include "Features/Weapons/WeaponBehaviour.h"

namespace Orvane::Features::Shooting {

using Character::CharacterCore;
using Character::UnitCore;
using Engine::Quaternion;
using Engine::Vector3;

namespace {
const int32_t AimingBool = Engine::Animator::StringToId("Aiming");
constexpr float TurnRate = 20.0f;
constexpr float WeaponTurnRate = 10.0f;
constexpr float SecondaryTargetMaxAngle = 140.0f;
constexpr float DropMargin = 0.5f;
constexpr float SprayKeepAlive = 0.5f;

Engine::Transform& ViewOf(UnitCore& unit) {
    return unit.viewRoot != nullptr ? *unit.viewRoot : unit.Transform();
}

void SetAiming(UnitCore& unit, bool aiming) {
    if (Engine::Animator* animator = unit.animator.Get();
        animator != nullptr && animator->HasParameter(AimingBool))
        animator->SetBool(AimingBool, aiming);
}

void TurnToward(Engine::Transform& view, const Vector3& direction, float factor) {
    const Vector3 flat{direction.x, 0.0f, direction.z};
    if (glm::dot(flat, flat) > 0.0f)
        view.SetRotation(Engine::Slerp(view.rotation(), LookRotation(flat), factor));
}

float SignedAngleY(const Vector3& from, const Vector3& to) {
    const float angle = AngleDegrees(from, to);
    const float cross = from.z * to.x - from.x * to.z;
    return cross < 0.0f ? -angle : angle;
}
}  // namespace

RangeCircles& RangeCircles::Of(CharacterCore& character) {
    Engine::GameObject& object = character.gameObject();
    if (auto* circles = object.GetComponent<RangeCircles>())
        return *circles;
    auto* circles = object.AddComponent<RangeCircles>();
    for (size_t c = 0; c < circles->radiuses.size(); ++c)
        for (Engine::ShapeRenderer*& segment : circles->radiuses[c])
            segment = &Engine::ShapeRenderer::CreatePart(
                object, c == 0 ? "RangeCircle" : "RangeCircleInner", Engine::ShapeRenderer::Shape::Box,
                Vector3(0.0f), Vector3(0.1f), Engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
    return *circles;
}

void RangeCircles::Show(float newRadius) {
    const bool relay = std::abs(newRadius - radius) > 1e-4f;
    radius = newRadius;
    for (size_t c = 0; c < radiuses.size(); ++c) {
        const float r = radius * (c == 0 ? 1.0f : 0.5f);
        const float length = 2.0f * glm::pi<float>() * r / static_cast<float>(Segments);
        for (int32_t i = 0; i < Segments; ++i) {
            Engine::ShapeRenderer* segment = radiuses[c][static_cast<size_t>(i)];
            if (segment == nullptr)
                continue;
            segment->color.a = alpha[c];
            if (!relay)
                continue;
            const float angle =
                2.0f * glm::pi<float>() * static_cast<float>(i) / static_cast<float>(Segments);
            Engine::Transform& t = segment->transform();
            t.SetLocalPosition(Vector3(std::sin(angle) * r, 0.03f, std::cos(angle) * r));
            t.SetLocalRotation(glm::angleAxis(angle + glm::half_pi<float>(), Vector3(0.0f, 1.0f, 0.0f)));
            segment->size = Vector3(0.06f, 0.02f, length * 0.8f);
        }
    }
}

void PlayerAimSubsystem::OnAwake(Core::GameContext& ctx) {
    gameContext = &ctx;
    players_ = &ctx.GetBin<CharacterCore*>();
    inputs_ = &ctx.GetBin<Input::InputData>();
    enemies_ = &ctx.GetBin<Enemies::EnemyCore*>();
    targets_ = &ctx.GetBin<Character::ITarget*>();
    Core::SubOnRemove(*enemies_, static_cast<Core::IOnBinRemoveElem<Enemies::EnemyCore*>*>(this));
}

void PlayerAimSubsystem::Dispose() {
    if (enemies_ != nullptr)
        Core::UnSubOnRemove(*enemies_, static_cast<Core::IOnBinRemoveElem<Enemies::EnemyCore*>*>(this));
    enemies_ = nullptr;
}

void PlayerAimSubsystem::OnBinRemoveElem(Enemies::EnemyCore* const& enemy, int32_t) {
    if (targets_ != nullptr && enemy != nullptr)
        Core::Remove(*targets_, static_cast<Character::ITarget*>(enemy));
}

void PlayerAimSubsystem::OnUpdate(const Core::UpdateVars& vars) {
    const int32_t count = std::min(players_->elems.length, inputs_->elems.length);
    for (int32_t i = 0; i < count; ++i)
        if (CharacterCore* character = players_->elems.data[i])
            Aim(*character, inputs_->elems.data[i], vars.dt);
}

float PlayerAimSubsystem::FastDistance(const Vector3& source, const Vector3& target) {
    const float dx = target.x - source.x;
    const float dz = target.z - source.z;
    return dx * dx + dz * dz;
}

bool PlayerAimSubsystem::TryFindTarget(const CharacterCore& player, UnitCore*& closest,
                                       UnitCore*& secondary) {
    closestEnemyDistance = std::numeric_limits<float>::max();
    secondaryClosestEnemyDistance = std::numeric_limits<float>::max();
    closest = nullptr;
    secondary = nullptr;
    UnitCore* fallback = nullptr;
    const Vector3 from = player.Position();
    const UnitCore* current = player.closestEnemy.Get();
    for (Enemies::EnemyCore* enemy : *enemies_) {
        if (enemy == nullptr || enemy->Health() <= 0.0)
            continue;
        const float distance = FastDistance(from, enemy->Position());
        if (distance < closestEnemyDistance) {
            secondary = closest;
            secondaryClosestEnemyDistance = closestEnemyDistance;
            closest = enemy;
            closestEnemyDistance = distance;
            if (!enemy->HasGuards() || enemy->GuardsDefeated())
                fallback = enemy;
        }
        if (distance < secondaryClosestEnemyDistance && enemy != closest && enemy != current) {
            secondary = enemy;
            secondaryClosestEnemyDistance = distance;
        }
    }
    if (closest != nullptr && closest->HasGuards() && !closest->GuardsDefeated() && fallback != nullptr)
        closest = fallback;
    return closest != nullptr;
}

bool PlayerAimSubsystem::CheckSecondaryTarget(const CharacterCore& source, const UnitCore& autoTarget,
                                              const UnitCore* secondaryTarget, float sqrAr,
                                              bool& needToSwap) {
    needToSwap = false;
    const Views::WeaponView* view = source.weaponView.Get();
    if (secondaryTarget == nullptr || !source.SecondaryBarrelActive() || view == nullptr ||
        !view->HasOffhandBarrel())
        return false;
    if (secondaryTarget == &autoTarget)
        return true;
    const Vector3 from = source.Position();
    const Vector3 candidate = secondaryTarget->Position();
    if (FastDistance(from, candidate) > sqrAr)
        return false;
    const Vector3 toTarget = autoTarget.Position() - from;
    const Vector3 toCandidate = candidate - from;
    if (std::abs(SignedAngleY(Vector3(toTarget.x, 0.0f, toTarget.z),
                              Vector3(toCandidate.x, 0.0f, toCandidate.z))) > SecondaryTargetMaxAngle)
        return false;
    const float length = glm::length(toCandidate);
    const Vector3 right = const_cast<CharacterCore&>(source).viewRoot != nullptr ? source.viewRoot->right()
                                                                                 : source.transform().right();
    needToSwap = length > 0.0f && glm::dot(toCandidate / length, right) > 0.0f;
    return true;
}

void PlayerAimSubsystem::UpdateManualAim(float dt, const Input::InputData& input, CharacterCore& player) {
    Engine::Transform& view = ViewOf(player);
    if (glm::dot(input.aimDirection, input.aimDirection) > 0.0f) {
        TurnToward(view, input.aimDirection, TurnRate * dt);
        if (&Weapons::GetBehaviourAccordingToStaticData(player.Weapon) !=
            &Weapons::WeaponBehaviour::meleeSmashBehaviour())
            if (Views::WeaponView* weapon = player.weaponView.Get())
                weapon->Transform().SetRotation(
                    Engine::Slerp(weapon->Transform().rotation(),
                                  LookRotation(Vector3(input.aimDirection.x, 0.0f, input.aimDirection.z)),
                                  WeaponTurnRate * dt));
        SetAiming(player, true);
        return;
    }
    SetAiming(player, false);
    if (glm::dot(input.velocity, input.velocity) > 0.0f)
        TurnToward(view, input.velocity, TurnRate * dt);
}

void PlayerAimSubsystem::DropTarget(CharacterCore& character) {
    if (UnitCore* old = character.closestEnemy.Get())
        Core::Remove(*targets_, static_cast<Character::ITarget*>(old));
    character.hasTarget = false;
    character.closestEnemy.Reset();
}

void PlayerAimSubsystem::Aim(CharacterCore& c, const Input::InputData& input, float dt) {
    if (input.isMoving || !c.hasTarget) {
        c.mainTargetPosition.reset();
        c.secondaryTargetPosition.reset();
    }
    c.AimAtTarget = c.hasTarget;
    c.IsMoving(input.isMoving);
    c.IsAttacking(false);
    if (c.model != nullptr && c.model->data != nullptr && c.model->data->mounted->Value())
        return;
    if (c.aimType == Character::AimType::Manual) {
        UpdateManualAim(dt, input, c);
        return;
    }
    Engine::Transform& view = ViewOf(c);
    UnitCore* closest = nullptr;
    UnitCore* candidate = nullptr;
    const bool found = TryFindTarget(c, closest, candidate);
    if (found)
        c.actualClosestEnemy = closest;
    const auto range = static_cast<float>(c.AttackRange());
    const float r2 = range * range;
    RangeCircles& circles = RangeCircles::Of(c);
    const bool near = closestEnemyDistance <= minAppearingDistance;
    circles.alpha[0] = circles.alpha[0] * 0.95f + (near ? 0.0175f : 0.0f);
    circles.alpha[1] = circles.alpha[1] * 0.95f + (near ? 0.05f : 0.0f);
    circles.Show(range);
    if (input.isMoving && c.hasTarget && closestEnemyDistance > r2 + DropMargin)
        DropTarget(c);
    if (!c.hasTarget) {
        SetAiming(c, false);
        if (glm::dot(input.velocity, input.velocity) > 0.0f)
            TurnToward(view, input.velocity, TurnRate * dt);
        if (found && closestEnemyDistance <= r2) {
            c.closestEnemy = closest;
            c.hasTarget = true;
            if (Core::IndexOf(*targets_, static_cast<Character::ITarget*>(closest)) < 0)
                Core::Add(*targets_, static_cast<Character::ITarget*>(closest));
        }
        return;
    }
    UnitCore* target = c.closestEnemy.Get();
    if (target == nullptr || target->Health() <= 0.0 || FastDistance(c.Position(), target->Position()) > r2) {
        DropTarget(c);
        return;
    }
    bool swap = false;
    const bool ok = CheckSecondaryTarget(c, *target, candidate, r2, swap);
    UnitCore* secondary = target;
    if (swap) {
        c.closestEnemy = candidate;
        secondary = target;
        target = candidate;
    } else if (ok) {
        secondary = candidate;
    }
    const Vector3 from = c.Position();
    Vector3 a = target->Position() - from;
    const Weapons::WeaponBehaviour& behaviour = Weapons::GetBehaviourAccordingToStaticData(c.Weapon);
    if (&behaviour != &Weapons::WeaponBehaviour::meleeSmashBehaviour()) {
        const bool shotgunClose =
            c.Weapon.type == Game::WeaponType::Shotgun &&
            FastDistance(from, target->Position()) <= KNOCK_OUT_AIM_DISTANCE * KNOCK_OUT_AIM_DISTANCE;
        if (c.Weapon.useGroupedTarget && c.groupedTarget && !shotgunClose)
            a = *c.groupedTarget - from;
        if (ok && secondary != target)
            a = (target->Position() + secondary->Position()) * 0.5f - from;
    }
    const Vector3 flat{a.x, 0.0f, a.z};
    const Quaternion candidateRotation = Engine::Slerp(view.rotation(), LookRotation(flat), TurnRate * dt);
    SetAiming(c, true);
    if (Views::WeaponView* weapon = c.weaponView.Get())
        weapon->sprayAppearTime = SprayKeepAlive;
    const bool allowed = Engine::Time::time() > c.nextAllowedAttackTime && !c.DisallowAutoAttack;
    bool canFire = false;
    if (allowed) {
        view.SetRotation(candidateRotation);
        canFire = c.Weapon.weaponSpecialCondition != Game::WeaponSpecialConditionType::StandByTime ||
                  c.StandByTime > c.Weapon.standByTime;
    }
    const float error = AngleDegrees(flat, view.forward());
    if (canFire && error < FacingTolerance) {
        c.IsAttacking(true);
        c.closestSecondaryEnemy = secondary;
        behaviour.PerformShot(c, *gameContext, c.hitMask, c.bulletMask, c.closestEnemy.Get(),
                              c.Weapon.shootingType == Character::ShootingType::AutoTarget, secondary);
    }
    if (Views::WeaponView* weapon = c.weaponView.Get())
        weapon->SetLoopSoundActive(weapon->sprayAppearTime > 0.0f);
}

// --- Vision cone ------------------------------------------------------------------------------------

ConeOfVision::ConeOfVision() = default;
ConeOfVision::~ConeOfVision() = default;

void ConeOfVision::Awake() {
    Engine::GameObject& object = gameObject();
    visionMeshFilter = object.GetComponent<Engine::MeshFilter>();
    if (visionMeshFilter == nullptr)
        visionMeshFilter = object.AddComponent<Engine::MeshFilter>();
    meshRenderer = object.GetComponent<Engine::MeshRenderer>();
    if (meshRenderer == nullptr)
        meshRenderer = object.AddComponent<Engine::MeshRenderer>();
    visionMesh_ = std::make_unique<Engine::Mesh>();
    visionMeshFilter->mesh = visionMesh_.get();
    material_ = std::make_unique<Engine::Material>("ConeOfVision");
    material_->AddColor(Engine::MeshRenderer::ColorProperty, Engine::MaterialColor(0.0f));
    meshRenderer->material = material_.get();
    color = normalColor;
    ShowColor();
}

void ConeOfVision::ShowColor() {
    if (meshRenderer != nullptr && meshRenderer->material != nullptr)
        meshRenderer->material->SetColor(Engine::MeshRenderer::ColorProperty,
                                         Engine::MaterialColor(color.r, color.g, color.b, color.a));
}

Vector3 ConeOfVision::Center() const {
    return transform().position();
}

void ConeOfVision::SetDirectionAndAngles(const Vector3& newDirection, const Vector3& newEulerAngles) {
    direction = newDirection;
    eulerAngles = newEulerAngles;
}

void ConeOfVision::Disable() {
    gameObject().SetActive(false);
    visibleTargets.clear();
}

void ConeOfVision::LateUpdate() {
    const double now = Engine::Time::time();
    if (shouldScanForTargets && now - lastScanTimestamp_ > scanFrequencyInSeconds) {
        lastScanTimestamp_ = now;
        ScanForTargets();
    }
    if (shouldDrawMesh)
        DrawMesh();
}

void ConeOfVision::ScanForTargets() {
    visibleTargets.clear();
    const Vector3 centre = Center();
    const int32_t found =
        Engine::Physics::OverlapSphere(centre, visionRadius, targetMask, std::span(targetsWithinDistance_));
    for (int32_t i = 0; i < found; ++i) {
        Engine::Collider* collider = targetsWithinDistance_[static_cast<size_t>(i)];
        if (unitsOnly) {
            const auto* unit = collider->gameObject().GetComponent<UnitCore>();
            if (unit == nullptr || unit == owner)
                continue;
        }
        Engine::Transform& target = collider->transform();
        Vector3 to = target.position() - centre;
        to.y = 0.0f;
        const float distance = glm::length(to);
        const Vector3 unit = distance > 0.0f ? to / distance : Vector3(0.0f);
        if (AngleDegrees(unit, Vector3(direction.x, 0.0f, direction.z)) >= visionAngle / 2.0f)
            continue;
        // The target's own body is what the ray reaches, not something in the way.
        Engine::RaycastHit hit;
        if (distance > 0.0f && Engine::Physics::Raycast(centre, unit, hit, distance, obstacleMask) &&
            hit.collider != collider)
            continue;
        if (std::find(visibleTargets.begin(), visibleTargets.end(), &target) == visibleTargets.end())
            visibleTargets.push_back(&target);
    }
    color = visibleTargets.empty() ? normalColor : activeColor;
    ShowColor();
}

ConeOfVision::RaycastData ConeOfVision::RaycastAtAngle(float angle) const {
    const float radians = glm::radians(angle);
    const Vector3 dir{std::sin(radians), 0.0f, std::cos(radians)};
    const Vector3 centre = Center();
    Engine::RaycastHit hit;
    if (Engine::Physics::Raycast(centre, dir, hit, visionRadius, obstacleMask))
        return {true, hit.point, hit.distance, angle};
    return {false, centre + dir * visionRadius, visionRadius, angle};
}

ConeOfVision::MeshEdgePosition ConeOfVision::FindMeshEdgePosition(RaycastData minimumViewCast,
                                                                  RaycastData maximumViewCast) const {
    float minAngle = minimumViewCast.angle;
    float maxAngle = maximumViewCast.angle;
    MeshEdgePosition edge;
    for (int32_t i = 0; i < edgePrecision; ++i) {
        const float angle = (minAngle + maxAngle) / 2.0f;
        const RaycastData cast = RaycastAtAngle(angle);
        const bool thresholdExceeded = std::abs(minimumViewCast.distance - cast.distance) > edgeThreshold;
        if (cast.hit == minimumViewCast.hit && !thresholdExceeded) {
            minAngle = angle;
            edge.pointA = cast.point;
        } else {
            maxAngle = angle;
            edge.pointB = cast.point;
        }
    }
    return edge;
}

void ConeOfVision::DrawMesh() {
    const int32_t count = static_cast<int32_t>(std::nearbyint(meshDensity * visionAngle));
    viewPoints_.clear();
    RaycastData old;
    const float stepAngle = count > 0 ? visionAngle / static_cast<float>(count) : 0.0f;
    for (int32_t i = 0; i <= count; ++i) {
        const float angle = stepAngle * static_cast<float>(i) + eulerAngles.y - visionAngle / 2.0f;
        const RaycastData cast = RaycastAtAngle(angle);
        if (i > 0) {
            const bool thresholdExceeded = std::abs(old.distance - cast.distance) > edgeThreshold;
            if (old.hit != cast.hit || (old.hit && cast.hit && thresholdExceeded)) {
                const MeshEdgePosition edge = FindMeshEdgePosition(old, cast);
                if (edge.pointA != Vector3(0.0f))
                    viewPoints_.push_back(edge.pointA);
                if (edge.pointB != Vector3(0.0f))
                    viewPoints_.push_back(edge.pointB);
            }
        }
        viewPoints_.push_back(cast.point);
        old = cast;
    }
    vertices.clear();
    vertices.push_back(offsetLeft);
    vertices.push_back(offsetRight);
    const Vector3 centre = Center();
    const Quaternion toLocal = glm::inverse(transform().rotation());
    for (const Vector3& point : viewPoints_)
        vertices.push_back(toLocal * (point - centre));
    triangles.clear();
    for (int32_t i = 1; i + 1 < static_cast<int32_t>(vertices.size()); ++i) {
        triangles.push_back(0);
        triangles.push_back(i);
        triangles.push_back(i + 1);
    }
    if (visionMesh_ != nullptr) {
        visionMesh_->Clear();
        visionMesh_->SetVertices(vertices);
        visionMesh_->SetTriangles(triangles);
    }
}

}  // namespace Orvane::Features::Shooting
