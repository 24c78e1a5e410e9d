#pragma once

#include "Engine/Math/Vector.h"
#include "Engine/Scene/Handle.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"

namespace Orvane::Engine {
class Transform;
}

namespace Orvane::Camera {

// The camera tour's fixed look: pitched down 60°, this far above and behind the point, reached in a second.
inline constexpr float kFocusPitch = 60.0f;
inline const Engine::Vector3 kFocusOffset{0.0f, 20.0f, -12.0f};
inline constexpr float kFocusGlideSeconds = 1.0f;

namespace FocusFunctions {

// Glides the transform to target + offset over `time` seconds of frame time with a cubic ease-out,
// one step a frame, landing exactly on the end. A time of 0 or less moves nothing; a transform destroyed
// on the way ends the glide.
Engine::Task<void> AsyncSmoothTranslate(Engine::Handle<Engine::Transform> transform, Engine::Vector3 target,
                                        Engine::Vector3 offset, float time,
                                        Engine::CancellationToken cancellation);

}  // namespace FocusFunctions
}  // namespace Orvane::Camera
