#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Core/Utils/FloatExtension.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Handle.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/UI/Color.h"

namespace Orvane::Engine {
class RectTransform;
class RichText;
}  // namespace Orvane::Engine

namespace Orvane::Features::Gym {

// The gym's numbers as every text of it writes them: "1.2K", "0.5".
inline std::string F(double value) {
    return Core::FloatExtension::Format(value);
}

// How the quality pop-up shows one quality, from the gym's designer data ("qualities").
struct GymQualityLook {
    std::string label;
    Engine::Color color;
};
// One look per quality from 0 to 5; throws AssetError for a list of another length or a bad colour.
std::vector<GymQualityLook> GymQualityLooks();

// Seconds of the HUD's value animations.
inline constexpr float GymTweenSeconds = 0.25f;

// Runs `step(k)` once a frame, k = clamp01(4t) of the scaled time since the call, until a quarter second
// has passed, then once more with k = 1 so that the end value is always reached. It stops early once
// `owner` is gone or `token` is cancelled. Not awaited: a later call runs beside it.
void GymTween(Engine::Handle<Engine::Component> owner, std::function<void(float)> step,
              Engine::CancellationToken token = {});

// The HUD's "tap to start" prompt: it blinks while no exercise runs and freezes when one starts.
class GymTapToStart final : public Engine::Component {
public:
    Engine::RichText* tmp = nullptr;
    // The blinking runs.
    bool stop = false;

    void Animate(bool f);

private:
    bool blinking_ = false;
};

// The pop-up of the last repeat's quality: its label, what it cost, in its colour, for a second of game
// time, then fading out.
class GymQualityView final : public Engine::Component {
public:
    // One entry per quality, from 0 (none yet) to 5 (fail).
    std::vector<Engine::Color> colors;
    std::vector<std::string> qualities;
    Engine::RichText* tmp = nullptr;
    double consumption = 0.0;

    void SetQuality(int32_t i);
    void SetConsumption(double value) { consumption = value; }

    // Pop-ups shown so far: each fades only while it is the latest.
    int32_t shown = 0;
};

// The row of repeat slots with what each counted repeat earns, and a pointer at the repeats done.
class GymRepeatsBarView final : public Engine::Component {
public:
    std::vector<Engine::RectTransform*> rts;
    std::vector<Engine::RichText*> tmps;
    Engine::RectTransform* pointer = nullptr;
    Engine::RichText* pointerText = nullptr;

    void SetRepeats(int32_t oldValue, int32_t amount);
    // Label i shows values[i]; labels past the values stay as they are.
    void SetValues(const std::vector<float>& values);
};

}  // namespace Orvane::Features::Gym
