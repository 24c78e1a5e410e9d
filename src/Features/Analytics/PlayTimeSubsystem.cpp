/*
 * Two per-frame counters turn elapsed time into analytics commands, run at once through
 * ExecuteImmediate. The play-time part writes through pointers found in the context's bin, so its
 * totals and marks outlive a frame without being kept here. The frame-rate part keeps its own
 * state: Capture fills a window, folds a full one into running sums, and OnUpdate averages and
 * clears those sums when it sends. OnAwake must run before OnUpdate in both, since it stores the
 * context and bins used there.
 */
#include "Features/Analytics/PlayTimeSubsystem.h"

#include <algorithm>
#include <cmath>

#include "Core/Commands/Command.h"
#include "Features/Analytics/AnalyticsCommand.h"
#include "Features/Input/InputData.h"

namespace Orvane::Features::Analytics {
namespace {

// Moves the mark past the total and tells whether a new whole minute was reached.
bool ReachedMinute(float totalSeconds, double& nextMinute) {
    // With 125 seconds and a mark of 2, minutes is about 2.08, so the mark moves to 3 and the
    // result is true. A jump over several minutes still gives a single true, because the mark is
    // set from the total and not stepped by one.
    const double minutes = static_cast<double>(totalSeconds) / 60.0;
    if (nextMinute > minutes)
        return false;
    nextMinute = std::floor(minutes) + 1.0;
    return true;
}

int32_t WholeMinutes(float seconds) {
    return static_cast<int32_t>(seconds / 60.0f);
}

// Rounded to the nearest integer, halves to the even neighbour.
int32_t RoundHalfEven(float value) {
    return static_cast<int32_t>(std::nearbyint(value));
}

}  // namespace

void PlayTimeSubsystem::OnAwake(Core::GameContext& context) {
    gameContext = &context;
    bin = &context.GetBin<PlayTimeCounters>();
    inputs = &context.GetBin<Input::InputData>();
}

void PlayTimeSubsystem::OnUpdate(const Core::UpdateVars& vars) {
    for (int32_t i = 0; i < bin->elems.length; ++i) {
        // The copy holds only pointers, so writes through it reach the player's own counters.
        const PlayTimeCounters counters = bin->elems.data[i];
        const float playTime = counters.playTime->Value() + vars.dt;
        counters.playTime->Value(playTime);
        if (ReachedMinute(playTime, *counters.nextMinute))
            Core::ExecuteImmediate(
                *gameContext, AnalyticsCommand::CreateWithSnapshot("PlayTimeMinutes", WholeMinutes(playTime),
                                                                   *gameContext));
        for (int32_t j = 0; j < inputs->elems.length; ++j) {
            if (inputs->elems.data[j].isMoving) {
                *counters.afkSeconds = 0.0f;
            } else {
                *counters.afkSeconds += vars.dt;
                // The minute that leads up to the threshold is not added afterwards; from the
                // frame that reaches it on, only that frame's own time counts.
                if (*counters.afkSeconds >= AfkAfterSeconds)
                    counters.playTimeAfk->Value(counters.playTimeAfk->Value() + vars.dt);
            }
            const float afk = counters.playTimeAfk->Value();
            if (ReachedMinute(afk, *counters.nextAfkMinute))
                Core::ExecuteImmediate(*gameContext,
                                       AnalyticsCommand::CreateWithSnapshot("PlayTimeAfkMinutes",
                                                                            WholeMinutes(afk), *gameContext));
        }
    }
}

void PlayTimeSubsystem::Dispose() {
    if (bin != nullptr)
        Core::Dispose(*bin);
}

void FramesPerSecondAnalyticsSystem::OnAwake(Core::GameContext& context) {
    gameContext = &context;
    fpsArray.fill(0.0f);
    fpsIndex = 0;
    avgFpsSum = avgFpsStability99 = avgFpsStability75 = 0.0f;
    avgCount = 0;
    elapsed = 0.0f;
}

void FramesPerSecondAnalyticsSystem::Capture(float unscaledDt) {
    // The index is below WindowFrames here because a full window resets it further down.
    fpsArray[static_cast<std::size_t>(fpsIndex++)] = 1.0f / unscaledDt;
    if (fpsIndex < WindowFrames)
        return;
    fpsIndex = 0;
    std::array<float, WindowFrames> sorted = fpsArray;
    std::sort(sorted.begin(), sorted.end());
    // Ten samples have two middle ones; index 5 takes the upper.
    const float median = sorted[WindowFrames / 2];
    avgFpsSum += median;
    // With a lowest rate of 50, a median of 60 and a highest of 65, this adds 25 percent.
    avgFpsStability99 += std::max(0.0f, (sorted[WindowFrames - 1] - sorted[0]) / median * 100.0f);
    // Indexes 2 and 7 leave out the two lowest and two highest samples, so a single hitch does not
    // widen this spread.
    avgFpsStability75 += std::max(0.0f, (sorted[7] - sorted[2]) / median * 100.0f);
    ++avgCount;
}

void FramesPerSecondAnalyticsSystem::OnUpdate(const Core::UpdateVars& vars) {
    // A frame of no time has no rate; it would put an infinity into the window.
    if (vars.unscaledDt > 0.0f)
        Capture(vars.unscaledDt);
    elapsed += vars.dt;
    // Without a finished window elapsed is kept, so the send follows as soon as one completes, and
    // the division below never sees zero.
    if (elapsed < SendSeconds || avgCount <= 0)
        return;
    elapsed = 0.0f;
    const float count = static_cast<float>(avgCount);
    const int32_t fps = RoundHalfEven(avgFpsSum / count);
    const int32_t stab99 = RoundHalfEven(avgFpsStability99 / count);
    const int32_t stab75 = RoundHalfEven(avgFpsStability75 / count);
    avgFpsSum = avgFpsStability99 = avgFpsStability75 = 0.0f;
    avgCount = 0;
    Core::ExecuteImmediate(*gameContext, AnalyticsCommand::CreateFps(fps, stab99, stab75));
}

}  // namespace Orvane::Features::Analytics
