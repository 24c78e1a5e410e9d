#pragma once

#include <cstdint>

#include "Engine/Math/Vector.h"
#include "Engine/Scene/Component.h"

namespace Orvane::Engine {

// Placement of a GameObject and its place in the hierarchy (parent, children, sibling order).
// Convention: left-handed, Y up: forward is +Z, right is +X, up is +Y. A positive rotation about Y turns
// forward towards right; Euler angles are degrees applied as Z (roll), then X (pitch), then Y (yaw).
// World values are computed through the parent chain on demand, so setters cost nothing per frame.
class Transform final : public Component {
public:
    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& position) {
        localPosition_ = position;
        NotePlacementChange();
    }

    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& rotation);
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& scale) {
        localScale_ = scale;
        NotePlacementChange();
    }
    // Product of the local scales up the chain; exact without rotated non-uniform scales in between.
    Vector3 lossyScale() const;

    Vector3 eulerAngles() const;  // each in [0, 360)
    void SetEulerAngles(const Vector3& degrees);
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);

    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;

    Transform* parent() const;
    // nullptr makes the object a root of its scene. With worldPositionStays the world position, rotation and
    // (approximately) scale are kept and the local values recomputed; without it the local values are kept.
    // A parent that is the object itself or one of its descendants is refused with an error in the log.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int32_t childCount() const;
    // Throws std::out_of_range for an index outside 0..childCount()-1.
    Transform* GetChild(int32_t index) const;
    // Order among the parent's children, or among the scene's roots for a root.
    int32_t GetSiblingIndex() const;
    // Clamped to the valid range.
    void SetSiblingIndex(int32_t index);

    // Grows with every change of any placement in the current game, so that a copy of the placements (the
    // collision world) looks at them again only after something moved.
    static uint64_t placementChanges();

private:
    friend class GameObject;
    // A new object's placement is a change too (and the counter exists before any steady frame).
    Transform() {
        isTransform_ = true;
        NotePlacementChange();
    }

    static void NotePlacementChange();

    Vector3 InverseTransformPoint(const Vector3& world) const;

    Vector3 localPosition_{0.0f, 0.0f, 0.0f};
    Quaternion localRotation_{1.0f, 0.0f, 0.0f, 0.0f};  // w, x, y, z
    Vector3 localScale_{1.0f, 1.0f, 1.0f};
};

// Degrees, in the order of Transform's convention (Z, then X, then Y).
Quaternion QuaternionFromEuler(const Vector3& degrees);
// The inverse, each angle in [0, 360); at pitch +-90 the roll is folded into the yaw.
Vector3 EulerFromQuaternion(const Quaternion& rotation);

}  // namespace Orvane::Engine
