/*
 * Converts between world points, viewport points and pixels, and turns a viewport point into a
 * ray. Both directions take the size of the view from the same half extents, so a ray passes back
 * through the viewport point it was made from. The transform, field of view and screen size are
 * read at each call, so a result holds for the moment it was computed. Enabling and disabling keep
 * the camera in or out of the list that main() searches.
 */
#include "Engine/Camera/Camera.h"

#include <cmath>

#include "Engine/Camera/Screen.h"
#include "Engine/Scene/EnabledComponents.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"

namespace Orvane::Engine {
namespace {
constexpr float kDegreesToRadians = 0.017453292f;

// Half extents of the view at depth 1 (perspective) or of the box (orthographic).
Vector2 HalfExtents(const Camera& camera) {
    const float halfHeight = camera.orthographic()
                                 ? camera.orthographicSize()
                                 : std::tan(camera.fieldOfView() * 0.5f * kDegreesToRadians);
    return {halfHeight * camera.aspect(), halfHeight};
}
}  // namespace

Camera* Camera::main() {
    for (Camera* camera : EnabledComponents<Camera>::Current())
        if (camera->gameObject().CompareTag("MainCamera"))
            return camera;
    return nullptr;
}

void Camera::OnEnable() {
    EnabledComponents<Camera>::Add(this);
}

void Camera::OnDisable() {
    EnabledComponents<Camera>::Remove(this);
}

int32_t Camera::pixelWidth() const {
    return Screen::width();
}
int32_t Camera::pixelHeight() const {
    return Screen::height();
}
float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Transform& tr = transform();
    const Vector3 local = glm::inverse(tr.rotation()) * (world - tr.position());
    const Vector2 half = HalfExtents(*this);
    // A perspective view widens with depth and an orthographic box does not, hence the divisor of
    // 1. With a 90 degree field of view on a square screen both half extents are 1, and a local
    // point (1, 0, 2) lands at x = 0.5 + 0.5 * 1 / 2 = 0.75.
    const float w = orthographic_ ? 1.0f : local.z;
    return {0.5f + 0.5f * local.x / (w * half.x), 0.5f + 0.5f * local.y / (w * half.y), local.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 viewport = WorldToViewportPoint(world);
    return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()),
            viewport.z};
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    const Transform& tr = transform();
    const Quaternion rotation = tr.rotation();
    const Vector2 half = HalfExtents(*this);
    const Vector2 ndc{viewport.x * 2.0f - 1.0f, viewport.y * 2.0f - 1.0f};
    Ray ray;
    if (orthographic_) {
        ray.origin = tr.position() + rotation * Vector3(ndc.x * half.x, ndc.y * half.y, nearClipPlane_);
        ray.direction = rotation * Vector3(0.0f, 0.0f, 1.0f);
    } else {
        const Vector3 atDepthOne(ndc.x * half.x, ndc.y * half.y, 1.0f);
        // Scaled before normalizing, so that the origin's local z is the near distance itself; a
        // unit vector scaled by it would fall short of the plane towards the edges.
        ray.origin = tr.position() + rotation * (atDepthOne * nearClipPlane_);
        ray.direction = rotation * glm::normalize(atDepthOne);
    }
    return ray;
}

}  // namespace Orvane::Engine
