#pragma once

#include "Engine/Math/Vector.h"
#include "Engine/Scene/Component.h"

namespace Orvane::Engine {

class Camera;

// An on-screen stick: a two-axis input of length at most 1. A snapped axis reads -1, 0 or 1, so a stick
// that snaps both axes gives one of eight directions.
class Joystick final : public Component {
public:
    // The stick's raw input; longer vectors are cut to length 1. Set by the touch layer, tests and scripts.
    void SetInput(const Vector2& input);
    Vector2 input() const { return input_; }

    float Horizontal() const;
    float Vertical() const;
    Vector2 Direction() const { return {Horizontal(), Vertical()}; }

    bool snapX() const { return snapX_; }
    void SetSnapX(bool snap) { snapX_ = snap; }
    bool snapY() const { return snapY_; }
    void SetSnapY(bool snap) { snapY_ = snap; }

    // The camera that touches on the stick are read through.
    Camera* camera() const { return camera_; }
    void SetCamera(Camera* camera) { camera_ = camera; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector2 input_{0.0f};
    bool snapX_ = false;
    bool snapY_ = false;
    Camera* camera_ = nullptr;
};

}  // namespace Orvane::Engine
