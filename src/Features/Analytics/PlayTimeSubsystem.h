#pragma once

#include <array>
#include <cstdint>

#include "Core/Commands/Lifecycle.h"
#include "Core/Commands/Subsystem.h"
#include "Core/Context/IDisposable.h"
#include "Features/Analytics/PlayTimeCounters.h"

namespace Orvane::Features::Input {
struct InputData;
}

namespace Orvane::Features::Analytics {

// Adds each frame to the saved play time, and to the saved AFK time once a minute has passed without
// movement input, and sends one event per newly reached whole minute of each. The marks start at the
// minute after the saved totals (set with the player model), so a launch repeats no event of the last run.
class PlayTimeSubsystem final : public Core::Subsystem<>,
                                public Core::IAwake,
                                public Core::IUpdate,
                                public Core::IDisposable {
public:
    static constexpr float AfkAfterSeconds = 60.0f;

    Core::Bin<PlayTimeCounters>* bin = nullptr;
    Core::Bin<Input::InputData>* inputs = nullptr;

    void OnAwake(Core::GameContext& context) override;
    void OnUpdate(const Core::UpdateVars& vars) override;
    void Dispose() override;
};

// Samples the frame rate in windows of ten frames and sends, once a minute, the windows' average median
// and their two spreads in percent of the median.
class FramesPerSecondAnalyticsSystem final : public Core::Subsystem<>,
                                             public Core::IAwake,
                                             public Core::IUpdate {
public:
    static constexpr int32_t WindowFrames = 10;
    static constexpr float SendSeconds = 60.0f;

    std::array<float, WindowFrames> fpsArray{};
    int32_t fpsIndex = 0;
    float avgFpsSum = 0.0f;
    float avgFpsStability99 = 0.0f;
    float avgFpsStability75 = 0.0f;
    int32_t avgCount = 0;
    float elapsed = 0.0f;

    void OnAwake(Core::GameContext& context) override;
    void OnUpdate(const Core::UpdateVars& vars) override;

private:
    void Capture(float unscaledDt);
};

}  // namespace Orvane::Features::Analytics
