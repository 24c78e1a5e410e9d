#include "Engine/Physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>

#include "Engine/Runtime/Runtime.h"
#include "Engine/Scene/EnabledComponents.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"

namespace Orvane::Engine {

namespace {

struct TriggerContact {
    Collider* trigger = nullptr;
    Collider* other = nullptr;
    bool seen = false;
};

// The pairs that overlapped at the last step, per game.
struct TriggerContacts {
    std::vector<TriggerContact> list;
    std::vector<ITriggerListener*> listeners;
    // The enabled colliders at the start of a step, kept so that a steady step allocates nothing.
    std::vector<Collider*> colliders;

    static TriggerContacts& Current() { return Runtime::Slot<TriggerContacts>(); }
};

bool Overlap(const Collider& a, const Collider& b) {
    Vector3 aMin, aMax, bMin, bMax;
    a.WorldBounds(aMin, aMax);
    b.WorldBounds(bMin, bMax);
    return aMin.x <= bMax.x && bMin.x <= aMax.x && aMin.y <= bMax.y && bMin.y <= aMax.y && aMin.z <= bMax.z &&
           bMin.z <= aMax.z;
}

// Each listener of the trigger's object, gathered first: a listener may change the scene.
template <class Tell>
void TellListeners(Collider& trigger, Tell tell) {
    std::vector<ITriggerListener*>& listeners = TriggerContacts::Current().listeners;
    trigger.gameObject().GetComponents(listeners);
    const std::vector<ITriggerListener*> told = listeners;
    for (ITriggerListener* listener : told)
        tell(*listener);
}

}  // namespace

LayerMask LayerMask::Of(std::initializer_list<int32_t> layers) {
    uint32_t bits = 0;
    for (const int32_t layer : layers)
        if (layer >= 0 && layer < 32)
            bits |= 1u << layer;
    return {static_cast<int32_t>(bits)};
}

void Collider::OnEnable() {
    EnabledComponents<Collider>::Add(this);
}

void Collider::OnDisable() {
    EnabledComponents<Collider>::Remove(this);
    if (Runtime::TryCurrent() != nullptr)
        std::erase_if(TriggerContacts::Current().list, [this](const TriggerContact& contact) {
            return contact.trigger == this || contact.other == this;
        });
}

bool BoxCollider::Intersect(const Vector3& origin, const Vector3& direction, float maxDistance,
                            float& distance) const {
    const Transform& placement = transform();
    const Vector3 scale = placement.lossyScale();
    const Quaternion toLocal = glm::conjugate(placement.rotation());
    const Vector3 from = toLocal * (origin - placement.position()) - center * scale;
    const Vector3 along = toLocal * direction;
    const Vector3 half = glm::abs(size * scale) * 0.5f;
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(along[axis]) < 1e-8f) {
            if (std::abs(from[axis]) > half[axis])
                return false;
            continue;
        }
        float near = (-half[axis] - from[axis]) / along[axis];
        float far = (half[axis] - from[axis]) / along[axis];
        if (near > far)
            std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave)
            return false;
    }
    if (enter < 0.0f || enter > maxDistance)
        return false;
    distance = enter;
    return true;
}

void BoxCollider::WorldBounds(Vector3& min, Vector3& max) const {
    const Transform& placement = transform();
    const Vector3 scale = placement.lossyScale();
    const Vector3 half = size * scale * 0.5f;
    const Vector3 middle = placement.position() + placement.rotation() * (center * scale);
    min = max = middle;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 offset((corner & 1) ? half.x : -half.x, (corner & 2) ? half.y : -half.y,
                             (corner & 4) ? half.z : -half.z);
        const Vector3 point = middle + placement.rotation() * offset;
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
}

bool SphereCollider::Intersect(const Vector3& origin, const Vector3& direction, float maxDistance,
                               float& distance) const {
    const Transform& placement = transform();
    const Vector3 scale = glm::abs(placement.lossyScale());
    const float r = radius * std::max({scale.x, scale.y, scale.z});
    const Vector3 toCenter =
        placement.position() + placement.rotation() * (center * placement.lossyScale()) - origin;
    const float along = glm::dot(toCenter, direction);
    const float squaredMiss = glm::dot(toCenter, toCenter) - along * along;
    if (glm::dot(toCenter, toCenter) <= r * r || squaredMiss > r * r)
        return false;
    const float enter = along - std::sqrt(r * r - squaredMiss);
    if (enter < 0.0f || enter > maxDistance)
        return false;
    distance = enter;
    return true;
}

void SphereCollider::WorldBounds(Vector3& min, Vector3& max) const {
    const Transform& placement = transform();
    const Vector3 scale = glm::abs(placement.lossyScale());
    const float r = radius * std::max({scale.x, scale.y, scale.z});
    const Vector3 middle = placement.position() + placement.rotation() * (center * placement.lossyScale());
    min = middle - Vector3(r);
    max = middle + Vector3(r);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      LayerMask mask) {
    const float length = glm::length(direction);
    if (!(length > 0.0f) || !(maxDistance >= 0.0f))
        return false;
    const Vector3 unit = direction / length;
    Collider* nearest = nullptr;
    float nearestDistance = maxDistance;
    for (Collider* collider : EnabledComponents<Collider>::Current()) {
        if (collider->isTrigger || !mask.Contains(collider->gameObject().layer()))
            continue;
        float distance = 0.0f;
        if (collider->Intersect(origin, unit, nearestDistance, distance) &&
            (nearest == nullptr || distance < nearestDistance)) {
            nearest = collider;
            nearestDistance = distance;
        }
    }
    if (nearest == nullptr)
        return false;
    hit = RaycastHit{nearestDistance, origin + unit * nearestDistance, -unit, nearest};
    return true;
}

int32_t Physics::OverlapSphere(const Vector3& center, float radius, LayerMask mask,
                               std::span<Collider*> results) {
    int32_t count = 0;
    if (!(radius >= 0.0f))
        return 0;
    for (Collider* collider : EnabledComponents<Collider>::Current()) {
        if (static_cast<std::size_t>(count) >= results.size())
            break;
        if (collider->isTrigger || !mask.Contains(collider->gameObject().layer()))
            continue;
        Vector3 min, max;
        collider->WorldBounds(min, max);
        const Vector3 nearest = glm::clamp(center, min, max);
        if (glm::dot(nearest - center, nearest - center) <= radius * radius)
            results[static_cast<std::size_t>(count++)] = collider;
    }
    return count;
}

void Physics::UpdateTriggers() {
    TriggerContacts& state = TriggerContacts::Current();
    std::vector<TriggerContact>& contacts = state.list;
    for (TriggerContact& contact : contacts)
        contact.seen = false;
    // A copy: listeners may enable or disable colliders while they are told.
    const std::vector<Collider*>& enabled = EnabledComponents<Collider>::Current();
    std::vector<Collider*>& colliders = state.colliders;
    colliders.assign(enabled.begin(), enabled.end());
    for (Collider* trigger : colliders) {
        if (!trigger->isTrigger || !trigger->isActiveAndEnabled())
            continue;
        for (Collider* other : colliders) {
            if (other->isTrigger || !other->isActiveAndEnabled() || !trigger->isActiveAndEnabled() ||
                &other->gameObject() == &trigger->gameObject() || !Overlap(*trigger, *other))
                continue;
            const auto known = std::find_if(contacts.begin(), contacts.end(), [&](const TriggerContact& c) {
                return c.trigger == trigger && c.other == other;
            });
            if (known != contacts.end()) {
                known->seen = true;
                continue;
            }
            contacts.push_back({trigger, other, true});
            TellListeners(*trigger, [other](ITriggerListener& listener) { listener.OnTriggerEnter(*other); });
        }
    }
    // Pairs a listener's work removed are gone already; the others that stopped overlapping leave now.
    for (std::size_t i = 0; i < contacts.size();) {
        if (contacts[i].seen) {
            ++i;
            continue;
        }
        const TriggerContact ended = contacts[i];
        contacts.erase(contacts.begin() + static_cast<std::ptrdiff_t>(i));
        TellListeners(*ended.trigger,
                      [&ended](ITriggerListener& listener) { listener.OnTriggerExit(*ended.other); });
    }
}

}  // namespace Orvane::Engine
