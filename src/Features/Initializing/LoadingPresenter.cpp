/*
 * Builds the loading window and moves its bar. Setting the task amount resets the state and starts
 * a coroutine; task updates and the completion call merely change counters and a flag, which the
 * coroutine reads once a frame to step the bar, refresh the text and finally hide the window. The
 * cancellation source ties the two together: replacing it ends the previous loop, and cancelling
 * it ends the current one.
 */
#include "Features/Initializing/LoadingPresenter.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/Awaiters.h"
#include "Engine/Time.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"

namespace Orvane::Features::Initializing {

namespace {
// The bar may end one step past its end; the text stops at the whole.
std::string Percent(float value) {
    // The cast drops the fraction, so 0.259 shows as 25%.
    return std::to_string(std::min(static_cast<int32_t>(value * 100.0f), 100)) + "%";
}
// Above every window.
constexpr int32_t kSortingOrder = 1000;

// A child of fixed size, placed by an offset from its anchors.
Engine::RectTransform* Part(const char* name, Engine::Transform& parent, Engine::Vector2 position,
                            Engine::Vector2 size) {
    auto* rect = Engine::GameObject::Create(name, &parent)->AddComponent<Engine::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

// Anchors on opposite corners with a zero size delta make the child cover its parent and follow
// its size.
Engine::RectTransform* Stretched(const char* name, Engine::Transform& parent) {
    auto* rect = Engine::GameObject::Create(name, &parent)->AddComponent<Engine::RectTransform>();
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    return rect;
}

// Wrapping is off, so a text wider than its rectangle stays on one line.
Engine::TextLabel* Label(Engine::RectTransform& rect, std::string text, float size) {
    auto* label = rect.gameObject().AddComponent<Engine::RichText>();
    label->SetText(std::move(text));
    label->SetFontSize(size);
    label->SetWordWrapping(false);
    label->horizontalAlignment = Engine::HorizontalAlignment::Center;
    label->verticalAlignment = Engine::VerticalAlignment::Middle;
    return label;
}
}  // namespace

LoadingPresenter* LoadingPresenter::CreateWindow() {
    Engine::GameObject* root = Engine::GameObject::Create("LoadingScreen");
    root->AddComponent<Engine::RectTransform>();
    root->AddComponent<Engine::Canvas>()->sortingOrder = kSortingOrder;
    Engine::Transform& at = root->transform();
    Stretched("Backdrop", at)->gameObject().AddComponent<Engine::Image>()->color = {0.06f, 0.07f, 0.11f,
                                                                                    0.82f};
    // The colour tags split the title into two colours, which needs the rich text component that
    // Label adds.
    Label(*Part("Title", at, {0.0f, 90.0f}, {900.0f, 130.0f}),
          "<color=#FFC83D>ORV</color><color=#FF7A3D>ANE</color>", 110.0f);
    Label(*Part("Tagline", at, {0.0f, 10.0f}, {900.0f, 40.0f}), "a city run by gangs", 28.0f)->color = {
        0.86f, 0.89f, 0.95f, 1.0f};
    Engine::RectTransform* track = Part("Bar", at, {0.0f, -70.0f}, {640.0f, 22.0f});
    track->gameObject().AddComponent<Engine::Image>()->color = {0.22f, 0.24f, 0.30f, 1.0f};
    Engine::RectTransform* fill = Stretched("Fill", track->transform());
    fill->gameObject().AddComponent<Engine::Image>()->color = {1.0f, 0.78f, 0.24f, 1.0f};
    // The slider sits on the track and drives the fill stretched inside it. It only displays
    // progress, so it takes no input.
    auto* slider = track->gameObject().AddComponent<Engine::Slider>();
    slider->fillRect = fill;
    slider->interactable = false;
    fill->SetAnchorMax({0.0f, 1.0f});  // the slider moves the fill only when its value changes
    Engine::TextLabel* percentage =
        Label(*Part("Percentage", at, {0.0f, -115.0f}, {300.0f, 40.0f}), "0%", 26.0f);

    auto* presenter = root->AddComponent<LoadingPresenter>();
    // This is the slider component made above; the presenter's own field named slider is the
    // number it shows.
    presenter->bar = slider;
    presenter->percentage = percentage;
    return presenter;
}

// Either widget may be null, in which case only the fields carry the progress. The bar is set
// without notifying, so a redraw doesn't count as a change of value to listeners.
void LoadingPresenter::Show() {
    if (bar != nullptr)
        bar->SetValueWithoutNotify(slider);
    if (percentage != nullptr)
        percentage->SetText(tmp);
}

void LoadingPresenter::SetTasksAmount(int32_t amount) {
    completed_ = false;
    // The old source is cancelled before it is replaced, because the running loop holds that
    // source's token and could not be reached through the new one.
    cts.Cancel();
    cts = Engine::CancellationTokenSource();
    // The previous loading may have hidden the window.
    gameObject().SetActive(true);
    tasks = amount;
    completedTasks = 0;
    currentValue = 0.0f;
    complete = false;
    tmp = Percent(0.0f);
    slider = 0.0f;
    Show();
    Engine::Forget(ProgressLoop(cts.Token()));
}

// Only marks the end; the loop acts on it at its next pass. Raising the completed count to the
// total lets the bar take one more step there, but the window hides wherever the bar then stands.
void LoadingPresenter::CompleteLoading() {
    complete = true;
    completedTasks = tasks;
}

void LoadingPresenter::OnDestroy() {
    cts.Cancel();
}

// 3 of 4 gives 0.75. With no tasks declared but 2 completed the result is infinity, which lets the
// bar run to its end.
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
        // Both limits are tested before the step, so the bar can overshoot: at 0.49 with a share
        // of 0.5, a frame of 0.1 s adds 0.075 and ends at 0.565. For 0 of 0 the comparison with
        // not-a-number is false and the bar stays still. If the share drops, the bar waits and
        // does not move back.
        if (currentValue < MAX_VALUE && currentValue < Share()) {
            currentValue += Engine::Time::deltaTime() * Speed;
            tmp = Percent(currentValue);
            slider = currentValue;
            Show();
        }
        if (complete) {
            completed_ = true;
            gameObject().SetActive(false);
            // Cancelling its own source makes the wait below end this coroutine; without it the
            // loop would keep running behind the hidden window.
            cts.Cancel();
        }
        co_await Engine::NextFrame(token);
    }
}

}  // namespace Orvane::Features::Initializing
