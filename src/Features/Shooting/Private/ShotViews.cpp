/*
 * Drives the shot views through their pool life, builds their templates in code and runs the black
 * hole's pull. RegisterShotTemplates hands over one builder function per template name; a builder
 * adds a view component and stores in it the parts that OnGet and OnReclaim later show, play, hide
 * or clear. The pull has its own cycle: Initialize sets it up, Update calls Pull while it is
 * initialised, and Cleanup gives the units back. These steps share one list of captured units,
 * which holds the state each unit had before capture.
 */
#include "Features/Shooting/Private/ShotViews.h"

#include <algorithm>

#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Rendering/ShapeRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Templates.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time.h"
#include "Features/Character/UnitCore.h"

namespace Orvane::Features::Shooting {

using Character::UnitCore;
using Engine::Color;
using Engine::GameObject;
using Engine::ShapeRenderer;
using Engine::Vector3;

// Clearing the list forgets captured units without releasing them, so Cleanup has to run before a
// second Initialize; otherwise those units keep BlockMovement set. The map is kept by address and
// must outlive the pull.
void BlackHoleGravitation::Initialize(float newRadius, Engine::LayerMask mask, CollisionMap& map) {
    radius = newRadius;
    resultsLayerMask = mask;
    collisionMap_ = &map;
    affectedUnits_.clear();
    affectedUnits_.reserve(Engine::Physics::QueryBufferSize * 2);
    initialized = true;
}

// Works from the list, not from a new query, so units that have left the radius are released too.
// An entry whose handle yields null is skipped and the others still get their state back.
void BlackHoleGravitation::Cleanup() {
    for (CapturedUnitData& captured : affectedUnits_) {
        UnitCore* unit = captured.unit.Get();
        if (unit == nullptr)
            continue;
        unit->BlockMovement = false;
        // Released units walk at their own speed again and fall back under their navigation.
        if (Engine::NavMeshAgent* agent = unit->agent.Get()) {
            agent->speed = captured.agentSpeed;
            agent->SetEnabled(true);
            agent->ResetPath();
        }
        // The body is reached through the unit just resolved, not through the stored collider, a
        // raw pointer that cannot tell whether its object still exists.
        if (Engine::Rigidbody* body = unit->col != nullptr ? unit->col->attachedRigidbody() : nullptr)
            body->isKinematic = captured.wasKinematic;
    }
    affectedUnits_.clear();
    initialized = false;
}

void BlackHoleGravitation::Update() {
    if (initialized)
        Pull(Engine::Time::deltaTime());
}

// Queries the sphere, captures newcomers, then applies force to the captured units this query
// found. A captured unit that ends up outside the sphere gets no force but stays captured until
// Cleanup.
void BlackHoleGravitation::Pull(float deltaTime) {
    if (collisionMap_ == nullptr)
        return;
    const Vector3 centre = transform().position();
    const int32_t found = Engine::Physics::OverlapSphere(centre, radius, resultsLayerMask, std::span(results_));
    for (int32_t i = 0; i < found; ++i) {
        Engine::Collider* collider = results_[static_cast<size_t>(i)];
        auto captured = std::find_if(affectedUnits_.begin(), affectedUnits_.end(),
                                     [collider](const CapturedUnitData& d) { return d.collider == collider; });
        if (captured == affectedUnits_.end()) {
            UnitCore* unit = FindUnit(*collisionMap_, collider);
            Engine::NavMeshAgent* agent = unit != nullptr ? unit->agent.Get() : nullptr;
            // A unit that is already blocked is passed over, so a second black hole does not
            // capture what the first one holds, and its saved state stays with the first.
            if (unit == nullptr || unit->BlockMovement || agent == nullptr || unit->IsPlayer())
                continue;
            Engine::Rigidbody* body = collider->attachedRigidbody();
            // Saved before the lines below change the agent and the body, because Cleanup writes
            // these values back.
            affectedUnits_.push_back({collider, unit, agent->speed, body != nullptr && body->isKinematic});
            agent->SetEnabled(false);
            if (body != nullptr) {
                body->velocity = Vector3(0.0f);
                body->isKinematic = false;
            }
            unit->BlockMovement = true;
            // push_back may have moved the list's storage, so the iterator is taken again.
            captured = affectedUnits_.end() - 1;
        }
        UnitCore* unit = captured->unit.Get();
        Engine::Rigidbody* body = collider->attachedRigidbody();
        if (unit == nullptr || body == nullptr)
            continue;
        body->AddForce(PullForce(centre, unit->Position(), gravityForce, deltaTime), Engine::ForceMode::Force);
    }
}

// The unit vector d / sqrt(s) is scaled by the squared distance s, so the force fades near the
// centre. With gravityForce 180 and a 0.02 s frame, a unit 3 away gets 180 * 9 * 0.02 = 32.4 and
// one 1 away gets 3.6. Height is ignored.
Vector3 BlackHoleGravitation::PullForce(const Vector3& centre, const Vector3& position, float gravityForce,
                                        float deltaTime) {
    const Vector3 d{centre.x - position.x, 0.0f, centre.z - position.z};
    const float s = d.x * d.x + d.z * d.z;
    // Stops a division by zero at the exact centre; the negated form also catches a NaN distance.
    if (!(s > 0.0f))
        return Vector3(0.0f);
    return gravityForce * s * (d / std::sqrt(s)) * deltaTime;
}

// Falls back to the stored targetPosition once the target's handle yields null, so the caller
// still gets a point.
Vector3 BulletView::AutoTargetPos() const {
    const UnitCore* unit = target.Get();
    return unit != nullptr ? unit->TargetPosition() : targetPosition;
}

void BulletView::OnGet(Core::GameContext& ctx) {
    BaseView::OnGet(ctx);
    if (showOnPlayObject != nullptr)
        showOnPlayObject->SetActive(true);
}

void BulletView::OnReclaim(Core::GameContext& ctx) {
    BaseView::OnReclaim(ctx);
    // A pooled bullet must not carry its old velocity into the next shot.
    if (rb != nullptr && !rb->isKinematic)
        rb->velocity = Vector3(0.0f);
    if (showOnPlayObject != nullptr)
        showOnPlayObject->SetActive(false);
}

void ShotEffectView::OnReclaim(Core::GameContext& ctx) {
    BaseView::OnReclaim(ctx);
    // Clearing as well as stopping removes live particles, so the next use does not begin with
    // leftovers.
    if (ps != nullptr)
        ps->Stop(Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
}

void MuzzleView::OnGet(Core::GameContext& ctx) {
    BaseView::OnGet(ctx);
    if (ps != nullptr)
        ps->Play();
}

void ImpactView::OnGet(Core::GameContext& ctx) {
    BaseView::OnGet(ctx);
    if (ps != nullptr)
        ps->Play();
}

void MissileZoneView::OnGet(Core::GameContext& ctx) {
    BaseView::OnGet(ctx);
    if (root != nullptr)
        root->SetActive(true);
}

void MissileZoneView::OnReclaim(Core::GameContext& ctx) {
    BaseView::OnReclaim(ctx);
    // The bullet is pooled too and may fly again as another shot, so an idle marker must not keep
    // pointing at it.
    target.Reset();
    if (root != nullptr)
        root->SetActive(false);
}

namespace {

// A burst that plays once: its particles are what keep the effect alive.
Engine::ParticleSystem* Burst(GameObject& root, float duration, float lifetime, const Color& color) {
    auto* ps = root.AddComponent<Engine::ParticleSystem>();
    ps->loop = false;
    ps->playOnAwake = false;
    ps->duration = duration;
    ps->startLifetime = lifetime;
    ps->emission.rateOverTime = 40.0f;
    ps->startColor = color;
    ps->startSize = 0.2f;
    return ps;
}

GameObject* Look(GameObject& root, ShapeRenderer::Shape shape, const Vector3& size, const Color& color) {
    return &ShapeRenderer::CreatePart(root, "Look", shape, Vector3(0.0f), size, color).gameObject();
}

// Shape, size and colour are template arguments, so each variant is a plain function whose address
// can be registered. 0xffd23c splits into 255, 210 and 60, giving 1.0, 0.82 and 0.24; size 10
// becomes 0.1 by 0.1 by 0.2, twice as long along z.
template <ShapeRenderer::Shape S, int SizeCm, uint32_t Rgb>
void BuildBullet(GameObject& root) {
    auto* view = root.AddComponent<BulletView>();
    const Color color{((Rgb >> 16) & 0xff) / 255.0f, ((Rgb >> 8) & 0xff) / 255.0f, (Rgb & 0xff) / 255.0f, 1.0f};
    const float size = SizeCm / 100.0f;
    view->showOnPlayObject = Look(root, S, Vector3(size, size, size * 2.0f), color);
}

void BuildBlackHole(GameObject& root) {
    // Has to come first: it adds the BulletView that the next line looks up.
    BuildBullet<ShapeRenderer::Shape::Sphere, 35, 0x7a3cff>(root);
    auto* view = root.GetComponent<BulletView>();
    view->missileChargeObject = Look(root, ShapeRenderer::Shape::Sphere, Vector3(1.2f), Color{0.15f, 0.0f, 0.3f, 0.8f});
    view->missileChargeObject->SetActive(false);
    view->gravitation = root.AddComponent<BlackHoleGravitation>();
}

template <class TView, ShapeRenderer::Shape S, int SizeCm, uint32_t Rgb, int DurationMs, int LifetimeMs>
void BuildEffect(GameObject& root) {
    auto* view = root.AddComponent<TView>();
    const Color color{((Rgb >> 16) & 0xff) / 255.0f, ((Rgb >> 8) & 0xff) / 255.0f, (Rgb & 0xff) / 255.0f, 0.9f};
    const float size = SizeCm / 100.0f;
    Look(root, S, Vector3(size), color);
    // Milliseconds become seconds here: 150 and 500 give 0.15 s of emission, about 6 particles at
    // 40 a second, each living 0.5 s.
    view->ps = Burst(root, DurationMs / 1000.0f, LifetimeMs / 1000.0f, color);
}

void BuildMissileZone(GameObject& root) {
    auto* view = root.AddComponent<MissileZoneView>();
    view->root = Look(root, ShapeRenderer::Shape::Plane, Vector3(1.0f, 0.02f, 1.0f), Color{0.9f, 0.1f, 0.1f, 0.45f});
    view->root->SetActive(false);
}

using S = ShapeRenderer::Shape;

}  // namespace

void RegisterShotTemplates() {
    using Engine::Templates::RegisterBuiltIn;
    RegisterBuiltIn("Shots/Bullet", &BuildBullet<S::Capsule, 10, 0xffd23c>);
    RegisterBuiltIn("Shots/SpecialBullet", &BuildBullet<S::Capsule, 16, 0x3cf0ff>);
    RegisterBuiltIn("Shots/Rocket", &BuildBullet<S::Capsule, 25, 0xd23c28>);
    RegisterBuiltIn("Shots/Grenade", &BuildBullet<S::Sphere, 25, 0x4b6e32>);
    RegisterBuiltIn("Shots/Shard", &BuildBullet<S::Sphere, 12, 0xff8c28>);
    RegisterBuiltIn("Shots/BlackHole", &BuildBlackHole);
    RegisterBuiltIn("Shots/Muzzle", &BuildEffect<MuzzleView, S::Sphere, 35, 0xffe678, 50, 100>);
    RegisterBuiltIn("Shots/Slash", &BuildEffect<MuzzleView, S::Box, 90, 0xf0f0ff, 100, 150>);
    RegisterBuiltIn("Shots/Shell", &BuildEffect<ShellView, S::Box, 6, 0xc8a03c, 50, 600>);
    RegisterBuiltIn("Shots/Impact", &BuildEffect<ImpactView, S::Sphere, 30, 0xffaa50, 50, 200>);
    RegisterBuiltIn("Shots/ImpactBig", &BuildEffect<ImpactView, S::Sphere, 60, 0xffffff, 50, 250>);
    RegisterBuiltIn("Shots/ExplosionMini", &BuildEffect<ImpactView, S::Sphere, 80, 0x50f0ff, 80, 300>);
    RegisterBuiltIn("Shots/ExplosionSmall", &BuildEffect<ImpactView, S::Sphere, 150, 0xff7828, 100, 400>);
    RegisterBuiltIn("Shots/Explosion", &BuildEffect<ImpactView, S::Sphere, 300, 0xff5014, 150, 500>);
    RegisterBuiltIn("Shots/MissileZone", &BuildMissileZone);
}

}  // namespace Orvane::Features::Shooting
