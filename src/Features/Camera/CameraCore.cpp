/*
 * Moves camera rigs after their targets, one step per frame. FollowTargets pairs cameras, targets
 * and input by index and picks the tuning record by the target's mode; Follow eases the values
 * kept in that record, then writes the rig's position and rotation. The easing state lives in the
 * record and not in the camera, so it carries over between frames and belongs to the mode.
 */
#include "Features/Camera/CameraCore.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "Engine/Scene/Transform.h"

namespace Orvane::Camera {

namespace {

// The engine's vector equality threshold on the squared distance.
constexpr float kVectorEqualitySq = 9.9999994e-11f;

Engine::Vector3 NormalizedOrZero(const Engine::Vector3& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Engine::Vector3{0.0f};
}

void Follow(CameraCore& camera, const ICameraTarget& target, const Features::Input::InputData& input,
            CameraTargetData& data, float dt) {
    const float rate =
        glm::dot(input.velocity, input.velocity) > 0.0f ? data.acceleration : data.deceleration;
    const Engine::Vector3 direction = NormalizedOrZero(input.aimDirection);
    // The clamp keeps a long frame from overshooting: a rate of 5 covers half the gap at a dt of
    // 0.1 and the whole gap from 0.2 on.
    data.currentShiftDir += (direction - data.currentShiftDir) * std::clamp(rate * dt, 0.0f, 1.0f);

    const Engine::Vector3 wanted = target.CameraDynamicOffset();
    const Engine::Vector3 change = wanted - data.lastDynamicOffset;
    // A changed offset restarts the wait, and a rotation change alone does not.
    if (glm::dot(change, change) >= kVectorEqualitySq) {
        data.lastDynamicOffset = wanted;
        data.delayToChangeOffset = kDynamicOffsetDelay;
    }
    data.delayToChangeOffset -= dt;

    const Engine::Quaternion wantedRotation = Engine::QuaternionFromEuler(target.CameraDynamicRotate());
    // The first frame takes the target's values at once instead of easing in from zero.
    if (!data.initialSynced) {
        data.dynamicOffset = wanted;
        data.dynamicRotation = wantedRotation;
        data.initialSynced = true;
    } else if (data.delayToChangeOffset <= 0.0f) {
        const float t = std::clamp(dt, 0.0f, 1.0f);
        data.dynamicOffset += (wanted - data.dynamicOffset) * t;
        data.dynamicRotation = glm::slerp(data.dynamicRotation, wantedRotation, t);
    }

    camera.tr->SetPosition(target.Position() + data.offset + data.currentShiftDir * data.farDistance +
                           data.dynamicOffset);
    camera.tr->SetRotation(data.quaternion * data.dynamicRotation);
}

}  // namespace

void FollowTargets(Core::Bin<CameraCore*>& cameras, const Core::Bin<ICameraTarget*>& targets,
                   const Core::Bin<Features::Input::InputData>& input,
                   Core::KeyBin<CameraTargetData>& targetData, float dt) {
    for (int32_t i = 0; i < cameras.elems.length && i < targets.elems.length; ++i) {
        CameraCore& camera = *cameras.elems.data[i];
        ICameraTarget& target = *targets.elems.data[i];
        // Read before Follow moves the rig, so it holds the position from before this step.
        camera.position = camera.tr->position();
        if (camera.focus)
            return;
        const int32_t slot = TryGetIndex(targetData.elems, static_cast<int32_t>(target.Mode()));
        // No record for this mode, or no input record: nothing to tune or steer the follow with.
        if (slot < 0 || i >= input.elems.length)
            continue;
        Follow(camera, target, input.elems.data[i], GetValueByIndex(targetData.elems, slot), dt);
    }
}

}  // namespace Orvane::Camera
