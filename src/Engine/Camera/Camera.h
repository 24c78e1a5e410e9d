#pragma once

#include <cstdint>

#include "Engine/Math/Vector.h"
#include "Engine/Scene/Component.h"

namespace Orvane::Engine {

struct Ray {
    Vector3 origin{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};  // unit length
};

// A camera looking along its transform's forward (+Z), drawing the whole screen. Viewport points run from
// (0, 0) at the bottom left to (1, 1) at the top right; their z is the depth in world units along the view
// direction, negative behind the camera. Where the depth is not positive a perspective camera's x and y
// mean nothing (mirrored, or not finite on the camera's own plane): callers test z first.
class Camera final : public Component {
public:
    // The first enabled camera of the current game tagged "MainCamera", or nullptr.
    static Camera* main();

    float fieldOfView() const { return fieldOfView_; }  // vertical, degrees
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float nearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float distance) { nearClipPlane_ = distance; }
    float farClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float distance) { farClipPlane_ = distance; }
    // The interface camera is an orthographic one: it sees a box of half height orthographicSize.
    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float halfHeight) { orthographicSize_ = halfHeight; }

    // From the screen size.
    int32_t pixelWidth() const;
    int32_t pixelHeight() const;
    float aspect() const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // Starts on the near plane; x and y of the viewport point are used, z is ignored.
    Ray ViewportPointToRay(const Vector3& viewport) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float fieldOfView_ = 60.0f;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000.0f;
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
};

}  // namespace Orvane::Engine
