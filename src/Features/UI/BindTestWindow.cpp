/*
 * Tries out the bind layer with a window of two texts, a slider, a button and a list. The Build
 * functions give the widgets their roles, and Bind ties the same roles to parts of a
 * TestBindSource, so both sides have to agree on them. Show renders a source through bindSource
 * and then keeps it in target. From there the slider and the button change the source, which
 * invokes onChange to tell its subscribers.
 */
#include "Features/UI/BindTestWindow.h"

#include <string>
#include <utility>

#include "Engine/Random.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/TextLabel.h"
#include "Game/UI/WindowTemplates.h"
#include "StatefulUI/ViewBuilder.h"

namespace Orvane::Features::UI {

using StatefulUI::ButtonRole;
using StatefulUI::ContainerRole;
using StatefulUI::SliderRole;
using StatefulUI::TextRole;
namespace Looks = WindowLooks;

// A new subscriber gets the present values without waiting for a change, and those added earlier
// are called again too. The action is moved into the subscription last, because Add needs it
// first.
Core::Subscription<> TestBindSource::Subscribe(Core::Action<> action) {
    onChange.Add(action);
    onChange.Invoke();
    return Core::Subscription<>(*this, lifetime_, std::move(action));
}

void TestBindSource::SetValue(int32_t range) {
    hp = range;
    onChange.Invoke();
}

void TestBindSource::SetProgress(float value) {
    progress = value;
    onChange.Invoke();
}

void TestPresenter::Bind(Core::GameContext& context, UIView& root) {
    BasePresenter::Bind(context, root);
    // A second Bind drops the earlier bindings before replacing them.
    if (bindSource != nullptr)
        bindSource->Dispose();
    bindSource = std::make_unique<BindSource<TestBindSource>>();
    auto items = std::make_unique<ContainerBindTarget<TestBindSource, TestItem>>(
        ContainerRole::Items, [](TestBindSource& source) -> std::vector<TestItem>& { return source.items; });
    // Inside a list entry TextRole::Value is the level, whereas in the window itself it shows the
    // progress.
    items->AddElement(TextRole::Value, [](Engine::RichText& text, TestItem& item) {
        text.SetText(std::to_string(item.level));
    });
    bindSource
        ->AddTarget(TextRole::Ammo, [](Engine::RichText& text,
                                       TestBindSource& source) { text.SetText(std::to_string(source.hp)); })
        .AddTarget(TextRole::Value,
                   [](Engine::RichText& text, TestBindSource& source) {
                       // std::to_string prints six decimals, so 0.5 reads 0.500000.
                       text.SetText(std::to_string(source.progress));
                   })
        .AddTarget(std::make_unique<SliderBindTarget<TestBindSource>>(
            SliderRole::Progress, [](TestBindSource& source, float value) { source.SetProgress(value); },
            [](TestBindSource& source) { return source.progress; }))
        .AddTarget(std::make_unique<ButtonBindTarget<TestBindSource>>(
            ButtonRole::ItemAction,
            [](Engine::Button& button, TestBindSource& source) {
                // The listener holds the source by reference, so it must not run once that source
                // is destroyed.
                button.onClick.AddListener(
                    [&source] { source.SetValue(Engine::Random::Global().Range(1, 100)); });
            }))
        .AddTarget(std::move(items));
    auto source = std::make_unique<TestBindSource>();
    source->hp = 5;
    source->progress = 0.5f;
    source->items = {{1}, {2}};
    // Comes last, since it renders through the targets added above.
    Show(std::move(source));
}

// Without a bound window the new source is dropped and target keeps the one it had.
void TestPresenter::Show(std::unique_ptr<TestBindSource> source) {
    if (bindSource == nullptr || view == nullptr || view->view == nullptr || ctx == nullptr)
        return;
    bindSource->Render(*ctx, *source, *view->view);
    target = std::move(source);
}

void TestPresenter::UpdateValue() {
    auto source = std::make_unique<TestBindSource>();
    source->hp = Engine::Random::Global().Range(1, 1000);
    source->progress = 0.0f;
    source->items = {{4}, {3}};
    Show(std::move(source));
}

// Changes the current source in place, so the news travels through onChange and not through Show.
// Does nothing before a source has been shown.
void TestPresenter::UpdateValue2() {
    if (target != nullptr)
        target->SetValue(Engine::Random::Global().Range(1, 100));
}

void TestPresenter::Dispose() {
    // The bindings go while the source in target is still alive; target itself is kept.
    if (bindSource != nullptr)
        bindSource->Dispose();
    BasePresenter::Dispose();
}

void BuildBindTestWindow(Engine::GameObject& root) {
    StatefulUI::ViewBuilder view = BuildWindowRoot(root);
    Engine::GameObject& panel = view.Panel("Panel");
    Place(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {700.0f, 700.0f});
    Fill(panel, Looks::Panel);
    Engine::Transform* inside = &panel.transform();
    const struct {
        TextRole role;
        const char* name;
        float y;
    } texts[] = {{TextRole::Ammo, "Hp", -60.0f}, {TextRole::Value, "Progress", -130.0f}};
    // The rows step down by 70: -60 and -130 here, then -200 for the slider.
    for (const auto& text : texts) {
        Engine::RichText& label = view.Text(text.role, text.name, {}, inside);
        Place(label.gameObject(), {0.0f, 1.0f}, {1.0f, 1.0f}, {-60.0f, 60.0f}, {0.0f, text.y});
        Style(label, 36.0f, Looks::Text, true);
    }
    Engine::Slider& slider = view.Slider(SliderRole::Progress, "Slider", inside);
    Place(slider.gameObject(), {0.5f, 1.0f}, {0.5f, 1.0f}, {500.0f, 40.0f}, {0.0f, -200.0f});
    Fill(slider.gameObject(), Looks::Row);
    Engine::Button& roll = view.Button(ButtonRole::ItemAction, "Roll", inside);
    Place(roll.gameObject(), {0.5f, 0.0f}, {0.5f, 0.0f}, {300.0f, 84.0f}, {0.0f, 70.0f});
    roll.targetGraphic = &Fill(roll.gameObject(), Looks::Accent);
    StatefulUI::ContainerView& items =
        view.Container(ContainerRole::Items, "Items", TestPresenter::ItemKey, inside);
    Place(items.gameObject(), {0.0f, 0.0f}, {1.0f, 1.0f}, {-60.0f, -420.0f}, {0.0f, -20.0f});
    items.gameObject().AddComponent<Engine::VerticalLayoutGroup>()->SetSpacing(8.0f);
}

// The root itself is the row, and its Value text is where the list target in Bind writes the
// level.
void BuildBindTestItem(Engine::GameObject& root) {
    StatefulUI::ViewBuilder item(root);
    Place(root, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 50.0f});
    Fill(root, Looks::Row);
    Engine::RichText& level = item.Text(TextRole::Value, "Level");
    Place(level.gameObject(), {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
    Style(level, 28.0f, Looks::Text, true);
}

}  // namespace Orvane::Features::UI
