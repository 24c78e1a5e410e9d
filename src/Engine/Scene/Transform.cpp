/*
 * Computes world placement from local values and converts world values back when they are set.
 * Only local position, rotation and scale are stored; getters walk up the parent chain, and
 * setters use the parent's inverse. The hierarchy itself is held by the GameObjects, so parent,
 * child and sibling calls read their lists or go through Lifecycle. Placement setters also raise a
 * counter kept in the current Runtime, by which others notice that something moved.
 */
#include "Engine/Scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <glm/trigonometric.hpp>

#include "Engine/Runtime/Runtime.h"
#include "Engine/Scene/Detail/Lifecycle.h"
#include "Engine/Scene/GameObject.h"

namespace Orvane::Engine {

namespace {
const Vector3 kForward{0.0f, 0.0f, 1.0f};
const Vector3 kRight{1.0f, 0.0f, 0.0f};
const Vector3 kUp{0.0f, 1.0f, 0.0f};

// Maps an angle into [0, 360): -30 gives 330 and 725 gives 5. The last test is needed because a
// tiny negative value plus 360 can round to exactly 360.
float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f)
        wrapped += 360.0f;
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

// An axis scaled to zero has no inverse; 0 keeps infinities and NaN out of the local position.
float SafeInverse(float value) {
    return value != 0.0f ? 1.0f / value : 0.0f;
}

struct PlacementChanges {
    uint64_t count = 0;
};
}  // namespace

uint64_t Transform::placementChanges() {
    const Runtime* runtime = Runtime::TryCurrent();
    const PlacementChanges* changes = runtime != nullptr ? runtime->TryGet<PlacementChanges>() : nullptr;
    return changes != nullptr ? changes->count : 0;
}

// Without a current Runtime there is nothing to count in, so the change goes unrecorded.
void Transform::NotePlacementChange() {
    if (Runtime* runtime = Runtime::TryCurrent())
        ++runtime->Get<PlacementChanges>().count;
}

Quaternion QuaternionFromEuler(const Vector3& degrees) {
    const Vector3 r = glm::radians(degrees);
    // The rightmost factor acts first: roll about Z, then pitch about X, then yaw about Y.
    return glm::angleAxis(r.y, kUp) * glm::angleAxis(r.x, kRight) * glm::angleAxis(r.z, kForward);
}

Vector3 EulerFromQuaternion(const Quaternion& rotation) {
    // R = Ry * Rx * Rz; glm matrices are column-major, so m[column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // In this product m[2][1] is -sin(pitch). Rounding can push it just past 1, where asin would
    // give NaN, hence the clamp.
    const float sinPitch = std::clamp(-m[2][1], -1.0f, 1.0f);
    const float pitch = std::asin(sinPitch);
    float yaw;
    float roll;
    if (std::abs(sinPitch) < 0.99999f) {
        yaw = std::atan2(m[2][0], m[2][2]);
        roll = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down, yaw and roll turn about the same axis and cos(pitch) is
        // near zero, so the terms used above vanish. All the turn goes to yaw: pitch 90, yaw 50,
        // roll 20 comes back as yaw 30, roll 0.
        yaw = std::atan2(-m[0][2], m[0][0]);
        roll = 0.0f;
    }
    return {WrapDegrees(glm::degrees(pitch)), WrapDegrees(glm::degrees(yaw)),
            WrapDegrees(glm::degrees(roll))};
}

Vector3 Transform::position() const {
    Vector3 p = localPosition_;
    // Each ancestor scales, then rotates, then moves the point. Local (1, 0, 0) under a root at
    // (10, 0, 0) with scale 2 and a 90 degree yaw becomes (2, 0, 0), then (0, 0, -2), then (10, 0,
    // -2).
    for (const Transform* t = parent(); t != nullptr; t = t->parent())
        p = t->localRotation_ * (t->localScale_ * p) + t->localPosition_;
    return p;
}

// Undoes position() from the root down: the recursion first brings the point into the parent's
// space, then this transform's move, rotation and scale are undone in that order. The conjugate
// serves as the inverse because localRotation_ is kept at unit length.
Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    const Vector3 inParent = parent() != nullptr ? parent()->InverseTransformPoint(world) : world;
    const Vector3 unrotated = glm::conjugate(localRotation_) * (inParent - localPosition_);
    return {unrotated.x * SafeInverse(localScale_.x), unrotated.y * SafeInverse(localScale_.y),
            unrotated.z * SafeInverse(localScale_.z)};
}

void Transform::SetPosition(const Vector3& position) {
    localPosition_ = parent() != nullptr ? parent()->InverseTransformPoint(position) : position;
    NotePlacementChange();
}

Quaternion Transform::rotation() const {
    Quaternion q = localRotation_;
    // Ancestors multiply from the left, so the local rotation is applied first.
    for (const Transform* t = parent(); t != nullptr; t = t->parent())
        q = t->localRotation_ * q;
    return q;
}

void Transform::SetRotation(const Quaternion& rotation) {
    // Solves parent * local = world for the local rotation; SetLocalRotation then normalizes and
    // counts the change.
    SetLocalRotation(parent() != nullptr ? glm::inverse(parent()->rotation()) * rotation : rotation);
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    // Kept unit length: a drifting quaternion would scale every vector it rotates.
    const float length = glm::length(rotation);
    // A zero quaternion has no direction to normalize and becomes the identity, as does one with a
    // NaN length.
    localRotation_ = length > 0.0f ? rotation / length : Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
    NotePlacementChange();
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    // Multiplied axis by axis with rotations left out: (2, 1, 1) above (1, 3, 1) gives (2, 3, 1)
    // however the child is turned.
    for (const Transform* t = parent(); t != nullptr; t = t->parent())
        s *= t->localScale_;
    return s;
}

Vector3 Transform::eulerAngles() const {
    return EulerFromQuaternion(rotation());
}
void Transform::SetEulerAngles(const Vector3& degrees) {
    SetRotation(QuaternionFromEuler(degrees));
}
Vector3 Transform::localEulerAngles() const {
    return EulerFromQuaternion(localRotation_);
}
void Transform::SetLocalEulerAngles(const Vector3& degrees) {
    SetLocalRotation(QuaternionFromEuler(degrees));
}

Vector3 Transform::forward() const {
    return rotation() * kForward;
}
Vector3 Transform::right() const {
    return rotation() * kRight;
}
Vector3 Transform::up() const {
    return rotation() * kUp;
}

Transform* Transform::parent() const {
    const GameObject* parentObject = gameObject_->parent_;
    return parentObject != nullptr ? &parentObject->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject* object = gameObject_;
    // Passing the object's own scene means a null parent makes it a root there, not in the active
    // scene.
    detail::Lifecycle::Reparent(object, parent != nullptr ? parent->gameObject_ : nullptr, object->scene_,
                                worldPositionStays);
    NotePlacementChange();
    // Runs after the move, since a new parent can change whether the object is active.
    detail::Lifecycle::RefreshActivation(object);
}

int32_t Transform::childCount() const {
    return static_cast<int32_t>(gameObject_->children_.size());
}

Transform* Transform::GetChild(int32_t index) const {
    if (index < 0 || index >= childCount())
        throw std::out_of_range("\"" + gameObject_->name() + "\" has no child at index " +
                                std::to_string(index));
    return &gameObject_->children_[static_cast<size_t>(index)]->transform();
}

// A linear search by address, so the cost grows with the number of siblings.
int32_t Transform::GetSiblingIndex() const {
    const auto& siblings = detail::Lifecycle::Siblings(gameObject_);
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == gameObject_)
            return static_cast<int32_t>(i);
    return 0;
}

void Transform::SetSiblingIndex(int32_t index) {
    auto& siblings = detail::Lifecycle::Siblings(gameObject_);
    const int32_t last = static_cast<int32_t>(siblings.size()) - 1;
    const auto from = siblings.begin() + GetSiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, last);
    // Rotating shifts the siblings in between by one place and keeps their order. In A B C D,
    // moving B to index 3 gives A C D B, and moving C to index 0 gives C A B D.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else if (to < from)
        std::rotate(to, from, from + 1);
}

}  // namespace Orvane::Engine
