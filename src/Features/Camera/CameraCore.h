#pragma once

#include <cstdint>

#include "Core/Context/Bin.h"
#include "Core/Context/KeyBin.h"
#include "Engine/Math/Vector.h"
#include "Engine/Scene/Component.h"
#include "Features/Input/InputData.h"
#include "Game/ICameraTarget.h"

namespace Orvane::Engine {
class Camera;
class Transform;
}  // namespace Orvane::Engine

namespace Orvane::Camera {

// The camera rig. While `focus` is set another feature drives it and the follow leaves it alone.
class CameraCore final : public Engine::Component {
public:
    Engine::Camera* cam = nullptr;
    Engine::Transform* tr = nullptr;
    Engine::Vector3 position{0.0f};
    bool focus = false;
    Engine::Vector3 boundsMin{0.0f};
    Engine::Vector3 boundsMax{0.0f};
};

// One designer record per target mode; the fields after `offset` (but `quaternion`) are easing state.
struct CameraTargetData {
    CameraTargetMode mode = CameraTargetMode::Player;
    float acceleration = 0.0f;
    float deceleration = 0.0f;
    float farDistance = 0.0f;
    Engine::Vector3 offset{0.0f};
    Engine::Vector3 currentShiftDir{0.0f};
    Engine::Vector3 dynamicOffset{0.0f};
    Engine::Vector3 lastDynamicOffset{0.0f};
    float delayToChangeOffset = 0.0f;
    Engine::Quaternion dynamicRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Engine::Quaternion quaternion{1.0f, 0.0f, 0.0f, 0.0f};
    bool initialSynced = false;
};

// How long the wanted dynamic offset must hold still before the rig eases toward it.
inline constexpr float kDynamicOffsetDelay = 1.5f;

// One frame of the follow: camera i follows target i with input record i, tuned by the record under
// the target's mode. A focused camera only refreshes its cached position and stops the pass.
void FollowTargets(Core::Bin<CameraCore*>& cameras, const Core::Bin<ICameraTarget*>& targets,
                   const Core::Bin<Features::Input::InputData>& input,
                   Core::KeyBin<CameraTargetData>& targetData, float dt);

}  // namespace Orvane::Camera
