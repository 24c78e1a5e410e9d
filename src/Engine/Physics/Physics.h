#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <span>

#include "Engine/Math/Vector.h"
#include "Engine/Scene/Component.h"

namespace Orvane::Engine {

class Collider;
class Rigidbody;

namespace detail {
struct ColliderBody;
}  // namespace detail

// A set of the 32 scene layers, one bit per layer.
struct LayerMask {
    int32_t value = 0;

    static LayerMask Of(std::initializer_list<int32_t> layers);
    bool Contains(int32_t layer) const {
        return layer >= 0 && layer < 32 && (static_cast<uint32_t>(value) >> layer & 1u) != 0;
    }
};

struct RaycastHit {
    float distance = 0.0f;
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    Collider* collider = nullptr;
};

// A solid shape on a scene object that queries find while it is enabled and its object active and not
// being destroyed; its object's layer decides which masks see it. A ray or a cast ball that starts inside
// a shape does not hit that shape. A trigger is a zone instead: queries pass through it, and the
// components of its object that listen (ITriggerListener) are told when a solid collider of another
// object comes into it. The shape follows its object's placement and scale at once, and changes of its
// own fields (size, radius, centre, isTrigger) from the next frame or the next move of any object.
class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger = false;

    // The distance along the unit `direction` at which the ray enters the shape, when that is within
    // 0..maxDistance.
    bool Intersect(const Vector3& origin, const Vector3& direction, float maxDistance, float& distance) const;
    // The world box around the shape, corner to corner.
    void WorldBounds(Vector3& min, Vector3& max) const;
    // The rigid body that moves this collider, if any.
    Rigidbody* attachedRigidbody() const;

protected:
    Collider();
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct detail::ColliderBody;
    friend class Rigidbody;
    mutable std::unique_ptr<detail::ColliderBody> body_;
};

// A box in the object's own axes, scaled by the object's scale.
class BoxCollider final : public Collider {
public:
    Vector3 center{0.0f};
    Vector3 size{1.0f};
};

// A ball whose radius grows with the largest of the object's scales.
class SphereCollider final : public Collider {
public:
    Vector3 center{0.0f};
    float radius = 0.5f;
};

// An upright capsule along the object's own Y axis: `height` end to end, caps included (never less than
// the diameter). The radius grows with the larger of the X and Z scales, the height with the Y scale.
class CapsuleCollider final : public Collider {
public:
    Vector3 center{0.0f};
    float radius = 0.5f;
    float height = 2.0f;
};

enum class ForceMode {
    Force,    // a push over time: mass * distance / s^2, applied through the next physics step
    Impulse,  // a blow: mass * distance / s, changes the velocity at once
};

// Moves its object's first collider (while that is enabled) by velocity, gravity and the forces added, in
// the physics steps, and writes the result back to the object's placement; it never turns. A kinematic
// body is moved by its placement only and pushes the others. The fields are read at each step.
class Rigidbody final : public Component {
public:
    Vector3 velocity{0.0f};
    float mass = 1.0f;
    bool isKinematic = false;
    bool useGravity = true;
    // The speed the body never goes over.
    float maxLinearVelocity = std::numeric_limits<float>::infinity();

    ~Rigidbody() override;

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct detail::ColliderBody;
    friend class Collider;
    Vector3 force_{0.0f};  // waiting for the next step
    Collider* attached_ = nullptr;
};

// Told when a solid collider of another object enters or leaves a trigger of the listener's object.
class ITriggerListener {
public:
    virtual ~ITriggerListener() = default;
    virtual void OnTriggerEnter(Collider& other) = 0;
    virtual void OnTriggerExit(Collider&) {}
};

namespace Physics {
// How many results the game's queries ask for at most; callers keep buffers of this size.
inline constexpr int32_t QueryBufferSize = 10;

// The nearest collider on a layer of `mask` that the ray from `origin` along `direction` (any length but
// zero) meets within `maxDistance`, written into `hit`; false, with `hit` untouched, when there is none.
bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
             LayerMask mask);
// Every collider the ray meets, nearest first, written into `results` (at most its size, the farther ones
// dropped); returns how many were written. Allocates nothing once warmed up.
int32_t RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask mask,
                   std::span<RaycastHit> results);
// A ball of `radius` swept from `origin` along `direction`: the first collider it touches, with the
// distance the ball travelled and the point and normal of the touch.
bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                float maxDistance, LayerMask mask);
// Every collider the swept ball touches, nearest first, into `results` as RaycastAll does.
int32_t SphereCastAll(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                      LayerMask mask, std::span<RaycastHit> results);
// The solid colliders on a layer of `mask` that touch the ball, nearest surface first, written into
// `results` (at most its size, the farther ones dropped); returns how many were written.
int32_t OverlapSphere(const Vector3& center, float radius, LayerMask mask, std::span<Collider*> results);

// Brings every collider to its object's current placement; the queries and steps do it themselves.
void SyncTransforms();
// One physics step of the rigid bodies, `seconds` long.
void Simulate(float seconds);
// One physics step of the trigger zones: each pair of an enabled trigger and an enabled solid collider of
// another object that overlap is told once when it starts overlapping and once when it stops. A collider
// that is disabled or destroyed leaves its pairs without being told.
void UpdateTriggers();

// The pull on the bodies that use gravity, in m/s^2.
Vector3 gravity();
}  // namespace Physics

}  // namespace Orvane::Engine
