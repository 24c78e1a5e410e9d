#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

#include "Engine/Math/Vector.h"
#include "Engine/Scene/Component.h"

namespace Orvane::Engine {

class Collider;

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

// A solid shape on a scene object that rays hit while it is enabled and its object active; its object's
// layer decides which masks see it. A ray that starts inside a shape does not hit that shape.
// A trigger is a zone instead: rays pass through it, and the components of its object that listen
// (ITriggerListener) are told when a solid collider of another object comes into it.
class Collider : public Component {
public:
    bool isTrigger = false;

    // The distance along the unit `direction` at which the ray enters the shape, when that is within
    // 0..maxDistance.
    virtual bool Intersect(const Vector3& origin, const Vector3& direction, float maxDistance,
                           float& distance) const = 0;
    // The world box around the shape, corner to corner.
    virtual void WorldBounds(Vector3& min, Vector3& max) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// A box in the object's own axes, scaled by the object's scale.
class BoxCollider final : public Collider {
public:
    Vector3 center{0.0f};
    Vector3 size{1.0f};

    bool Intersect(const Vector3& origin, const Vector3& direction, float maxDistance,
                   float& distance) const override;
    void WorldBounds(Vector3& min, Vector3& max) const override;
};

// A ball whose radius grows with the largest of the object's scales.
class SphereCollider final : public Collider {
public:
    Vector3 center{0.0f};
    float radius = 0.5f;

    bool Intersect(const Vector3& origin, const Vector3& direction, float maxDistance,
                   float& distance) const override;
    void WorldBounds(Vector3& min, Vector3& max) const override;
};

// Told when a solid collider of another object enters or leaves a trigger of the listener's object.
class ITriggerListener {
public:
    virtual ~ITriggerListener() = default;
    virtual void OnTriggerEnter(Collider& other) = 0;
    virtual void OnTriggerExit(Collider&) {}
};

namespace Physics {
// The nearest collider on a layer of `mask` that the ray from `origin` along `direction` (any length but
// zero) meets within `maxDistance`, written into `hit`; false, with `hit` untouched, when there is none.
bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
             LayerMask mask);
// One physics step of the trigger zones: each pair of an enabled trigger and an enabled solid collider of
// another object whose world boxes overlap is told once when it starts overlapping and once when it
// stops. A collider that is disabled or destroyed leaves its pairs without being told.
void UpdateTriggers();

// How many results the game's queries ask for at most; callers keep buffers of this size.
inline constexpr int32_t QueryBufferSize = 10;

// The solid colliders on a layer of `mask` that touch the ball, written into `results` (at most its size,
// the rest dropped); returns how many were written. Allocates nothing.
int32_t OverlapSphere(const Vector3& center, float radius, LayerMask mask, std::span<Collider*> results);
}  // namespace Physics

}  // namespace Orvane::Engine
