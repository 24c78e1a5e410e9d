// The tween pass of one frame with many tweens playing.
#include <benchmark/benchmark.h>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneLoop.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Time.h"
#include "Engine/Tweens/Tween.h"
#include "Engine/UI/RectTransform.h"

using namespace Orvane::Engine;

namespace {

// Two parabolas that meet at t = 0.5: 0.25 gives 0.125 and 0.75 gives 0.875.
float InOutQuad(float t) {
    return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
}

// Spins, bobs and pulses as a pop-up's ring of icons has them, all endless.
void TweenPass(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        GameObject* object = GameObject::Create("Icon");
        auto* rect = object->AddComponent<RectTransform>();
        // A count of 1000 gives 334 rotations, 333 moves and 333 scalings.
        switch (i % 3) {
            case 0:
                Tweens::LocalRotate(object->transform(), {0, 0, 180}, 3.0f)
                    .SetLoops(-1, LoopType::Incremental);
                break;
            case 1:
                Tweens::AnchorPos(*rect, {0, 50}, 1.0f).SetEase(&InOutQuad).SetLoops(-1, LoopType::Yoyo);
                break;
            default:
                Tweens::Scale(object->transform(), 0.5f, 0.5f).SetLoops(-1, LoopType::Yoyo).SetSpeed(1.3f);
                break;
        }
    }
    TimeState& time = Time::Mutable();
    for (auto _ : state) {
        // No frame driver runs here, so the frame count is moved on by hand before each Advance.
        ++time.frameCount;
        Tweens::Advance(1.0f / 60.0f, 1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * count);
    for (int i = 0; i < 2; ++i) {
        ++time.frameCount;
        Tweens::Advance(0.0f, 0.0f);
    }
    // Endless tweens never finish by themselves, so their objects must go before the last Advance.
    // The library may call this function several times to settle on an iteration count, and tweens
    // left over from one call would add to the load of the next.
    SceneLoop::Shutdown();
    ++time.frameCount;
    Tweens::Advance(0.0f, 0.0f);  // the tweens end with their targets
}
BENCHMARK(TweenPass)->Arg(1000);

}  // namespace
