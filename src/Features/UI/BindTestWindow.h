#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Core/Context/Event.h"
#include "Core/Context/Subscription.h"
#include "Game/UI/BindSource.h"
#include "Game/UI/UIModule.h"

namespace Orvane::Engine {
class GameObject;
}

namespace Orvane::Features::UI {

struct TestItem {
    int32_t level = 0;
};

// A source for the bind test window: subscribing calls every subscriber at once.
class TestBindSource final : public Core::ISubscribable<> {
public:
    Core::Event<> onChange;
    int32_t hp = 0;
    float progress = 0.0f;
    std::vector<TestItem> items;

    Core::Subscription<> Subscribe(Core::Action<> action) override;
    void Unsubscribe(const Core::Action<>& action) override { onChange.Remove(action); }
    void SetValue(int32_t range);
    void SetProgress(float value);

private:
    Core::LifetimeToken lifetime_;
};

// The window that tries the bind layer out: hp, progress, a slider, a button and a list of levels.
class TestPresenter final : public BasePresenter {
public:
    static constexpr const char* WindowKey = "BindTest";
    static constexpr const char* WindowTemplate = "UI/BindTest";
    static constexpr const char* ItemKey = "UI/BindTestItem";

    std::unique_ptr<BindSource<TestBindSource>> bindSource;
    std::unique_ptr<TestBindSource> target;

    void Bind(Core::GameContext& context, UIView& root) override;
    // Shows a new source with random hp, progress 0 and levels 4 and 3.
    void UpdateValue();
    // Gives the current source a random hp.
    void UpdateValue2();
    void Dispose() override;

private:
    // The previous source outlives its replacement's rendering, which unsubscribes from it.
    void Show(std::unique_ptr<TestBindSource> source);
};

// "BindTest": texts Ammo and Value, the Progress slider, the ItemAction button and the Items container.
void BuildBindTestWindow(Engine::GameObject& root);
// One entry: text Value.
void BuildBindTestItem(Engine::GameObject& root);

}  // namespace Orvane::Features::UI
