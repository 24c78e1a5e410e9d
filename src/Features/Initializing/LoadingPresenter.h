#pragma once

#include <cstdint>
#include <string>

#include "Core/Boot/ILoadingTracker.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"

namespace Orvane::Engine {
class Slider;
class TextLabel;
}  // namespace Orvane::Engine

namespace Orvane::Features::Initializing {

// The loading window: a bar and a percentage that move smoothly towards the share of completed tasks,
// at most 0.75 of the bar per second, and the window hides itself one frame after loading is declared
// complete. Headless, the bar and the text are the values the window would show.
class LoadingPresenter final : public Engine::Component, public Core::ILoadingTracker {
public:
    static constexpr float MAX_VALUE = 1.0f;
    static constexpr float Speed = 0.75f;  // of the bar per second

    std::string tmp;      // the percentage text
    float slider = 0.0f;  // the bar, 0 to 1
    int32_t tasks = 0;
    int32_t completedTasks = 0;
    float currentValue = 0.0f;
    bool complete = false;

    // Shown with these when set: the bar's slider follows `slider`, the label shows `tmp`.
    Engine::Slider* bar = nullptr;
    Engine::TextLabel* percentage = nullptr;

    // The loading window as the game shows it: a canvas over everything with a dim backdrop, the
    // game's title, the bar and the percentage.
    static LoadingPresenter* CreateWindow();

    bool Completed() const override { return completed_; }
    // Starts a loading and its progress loop. A loading still running is ended first, so that only
    // one loop moves the bar.
    void SetTasksAmount(int32_t amount) override;
    void UpdateCompletedTasks(int32_t amount) override { completedTasks += amount; }
    void CompleteLoading() override;

protected:
    void OnDestroy() override;

private:
    Engine::Task<void> ProgressLoop(Engine::CancellationToken token);
    // The share of completed tasks as a float division would give it: not a number for 0 of 0.
    float Share() const;
    void Show();

    Engine::CancellationTokenSource cts;
    bool completed_ = false;
};

}  // namespace Orvane::Features::Initializing
