#include "Features/UI/LoadingPresenter.h"

#include <algorithm>
#include <limits>
#include <string>

#include "Engine/Scene/GameObject.h"
#include "Engine/Tasks/Awaiters.h"
#include "Engine/Time.h"

namespace Orvane::Features::UI {

namespace {
// The bar may end one step past its end; the text stops at the whole.
std::string Percent(float value) {
    return std::to_string(std::min(static_cast<int32_t>(value * 100.0f), 100)) + "%";
}
}  // namespace

void LoadingPresenter::SetTasksAmount(int32_t amount) {
    completed_ = false;
    cts.Cancel();
    cts = Engine::CancellationTokenSource();
    gameObject().SetActive(true);
    tasks = amount;
    completedTasks = 0;
    currentValue = 0.0f;
    complete = false;
    tmp = Percent(0.0f);
    slider = 0.0f;
    Engine::Forget(ProgressLoop(cts.Token()));
}

void LoadingPresenter::CompleteLoading() {
    complete = true;
    completedTasks = tasks;
}

void LoadingPresenter::OnDestroy() {
    cts.Cancel();
}

float LoadingPresenter::Share() const {
    if (tasks != 0)
        return static_cast<float>(completedTasks) / static_cast<float>(tasks);
    if (completedTasks == 0)
        return std::numeric_limits<float>::quiet_NaN();
    return completedTasks > 0 ? std::numeric_limits<float>::infinity()
                              : -std::numeric_limits<float>::infinity();
}

// Ends only through cancellation (CompleteLoading, a new loading, the window's destruction), which
// the task library treats as a normal end.
Engine::Task<void> LoadingPresenter::ProgressLoop(Engine::CancellationToken token) {
    co_await Engine::NextFrame(token);
    while (true) {
        if (currentValue < MAX_VALUE && currentValue < Share()) {
            currentValue += Engine::Time::deltaTime() * Speed;
            tmp = Percent(currentValue);
            slider = currentValue;
        }
        if (complete) {
            completed_ = true;
            gameObject().SetActive(false);
            cts.Cancel();
        }
        co_await Engine::NextFrame(token);
    }
}

}  // namespace Orvane::Features::UI
