/*
 * Moves a transform along a straight line with a cubic ease-out, as a coroutine that takes one
 * step and then waits for the next frame.
 */
#include "Features/Camera/Private/FocusFunctions.h"

#include <algorithm>

#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/Awaiters.h"
#include "Engine/Time.h"

namespace Orvane::Camera::FocusFunctions {

Engine::Task<void> AsyncSmoothTranslate(Engine::Handle<Engine::Transform> transform, Engine::Vector3 target,
                                        Engine::Vector3 offset, float time,
                                        Engine::CancellationToken cancellation) {
    if (!transform || time <= 0.0f)
        co_return;
    const Engine::Vector3 start = transform->position();
    const Engine::Vector3 end = target + offset;
    // Summed in double: sixty float steps of 1/60 fall short of 1 and would take a 61st.
    double t = 0.0;
    while (t < time) {
        t += Engine::Time::deltaTime();
        // p climbs from -1 to 0, so half the time gives -0.125 + 1 = 0.875 of the way; the clamp
        // holds an overshooting last step at 1.
        const float p = static_cast<float>(t / time) - 1.0f;
        const float u = std::clamp(p * p * p + 1.0f, 0.0f, 1.0f);
        // The object may have been destroyed during the wait.
        if (!transform)
            co_return;
        transform->SetPosition(start + (end - start) * u);
        co_await Engine::NextFrame(cancellation);
    }
}

}  // namespace Orvane::Camera::FocusFunctions
