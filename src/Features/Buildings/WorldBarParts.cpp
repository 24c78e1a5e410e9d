/*
 * Runs the behaviour that bars over buildings share and builds the pieces of their templates.
 * Appear starts the growing animation and joins the language event; Disappear starts the shrinking
 * one and leaves the event, so the two calls belong in pairs. The animations run on as detached
 * coroutines that watch for the object's end themselves. The remaining functions look up phrases,
 * tie a refresh to the player's resources and assemble the panel, caption and button.
 */
#include "Features/Buildings/WorldBarParts.h"

#include <algorithm>
#include <utility>

#include "Core/Context/GameContext.h"
#include "Core/Utils/Easings.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Handle.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/Awaiters.h"
#include "Engine/Text/CompositeFormat.h"
#include "Engine/Time.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"
#include "Features/GameResources/ResourcesRepository.h"
#include "Game/UI/WorldBarElement.h"
#include "StatefulUI/LocalizationUtils.h"

namespace Orvane::Features::Buildings {

float BarScaleEase(float elapsed, float time) {
    // The last step usually carries `elapsed` past `time`; the clamp keeps the share within 0 to 1
    // there.
    return std::clamp(Core::Easings::OutExpo(elapsed / time), 0.0f, 1.0f);
}

Engine::Task<void> AnimateScale(Engine::GameObject& object, const Engine::Vector3& full, bool show,
                                float time) {
    // The coroutine outlives the call that started it, so after an await the reference may dangle.
    // The handle is asked again at each step, before `full` is read, because `full` lives in the
    // object's own components.
    const Engine::Handle<Engine::GameObject> handle(&object);
    const float from = show ? 0.0f : 1.0f;
    const float to = show ? 1.0f : 0.0f;
    object.transform().SetLocalScale(full * from);
    float elapsed = 0.0f;
    while (elapsed <= time) {
        elapsed += Engine::Time::deltaTime();
        Engine::GameObject* alive = handle.Get();
        if (alive == nullptr)
            co_return;
        // An eased share of 0.75 gives 0.75 of full size when showing and 1 - 0.75 = 0.25 when
        // hiding.
        alive->transform().SetLocalScale(full * (from + (to - from) * BarScaleEase(elapsed, time)));
        co_await Engine::NextFrame();
    }
}

void LocaleListener::Join(std::function<void(const Engine::LocaleInfo&)> onChanged) {
    Leave();
    service_ = &Engine::Services::Localization();
    id_ = service_->AddLocaleChanged(std::move(onChanged));
}

// From the service it joined, which the game keeps beyond its scene.
void LocaleListener::Leave() {
    // An id of 0 means not joined, which makes a second Leave, such as the destructor's after
    // Disappear, do nothing. Both fields are reset along with the removal.
    if (id_ != 0)
        std::exchange(service_, nullptr)->RemoveLocaleChanged(std::exchange(id_, 0));
}

Engine::Transform& WorldBar::Transform() {
    return rt != nullptr ? rt->transform() : transform();
}

void WorldBar::Dispose() {
    Engine::Destroy(&gameObject());
}

void WorldBar::Show(float time) {
    Engine::Forget(AnimateScale(Transform().gameObject(), FullScale(), true, time));
}

void WorldBar::Hide(float time) {
    Engine::Forget(AnimateScale(Transform().gameObject(), FullScale(), false, time));
}

void WorldBar::Appear() {
    Show(BarScaleTime);
    // The callback holds a bare `this`; the listener is a member and leaves in its destructor, so
    // the registration ends with the bar.
    locale_.Join([this](const Engine::LocaleInfo& locale) { OnLocaleChanged(locale); });
}

void WorldBar::Disappear() {
    Hide(BarScaleTime);
    locale_.Leave();
}

Core::Subscription<> WatchResources(Core::GameContext& ctx, Core::Action<> refresh) {
    if (auto* resources = ctx.Find<GameResources::ResourcesRepository>())
        return resources->Subscribe(std::move(refresh));
    // With a repository the first call is left to Subscribe; here nothing can change later, so one
    // direct call is enough.
    refresh();
    return {};
}

std::string BarPhrase(std::string_view key) {
    return StatefulUI::LocalizationUtils::GetPhrase(key);
}

std::string BarPhrase(std::string_view key, std::string_view argument) {
    return Engine::FormatText(BarPhrase(key), argument);
}

namespace {
constexpr Engine::Color BarPanelColor{0.08f, 0.08f, 0.1f, 0.85f};
constexpr Engine::Color BarButtonColor{0.2f, 0.6f, 0.25f, 0.95f};
}  // namespace

void AddBarPanel(Engine::GameObject& root, const char* name, Engine::Vector2 size, Engine::Vector2 position) {
    root.SetName(name);
    // A rectangle already on the root is reused, so that a second one isn't added.
    auto* rt = root.GetComponent<Engine::RectTransform>();
    if (rt == nullptr)
        rt = root.AddComponent<Engine::RectTransform>();
    rt->SetSizeDelta(size);
    Game::UI::AddBarImage(root, "Panel", size, position, BarPanelColor, false);
}

Engine::TextLabel* AddBarCaption(Engine::GameObject& parent, const char* name, Engine::Vector2 size,
                                 Engine::Vector2 position, float fontSize) {
    return Game::UI::AddBarLabel(parent, name, size, position, fontSize, Engine::HorizontalAlignment::Center);
}

Engine::Button* AddBarButton(Engine::GameObject& parent, const char* name, Engine::Vector2 size,
                             Engine::Vector2 position) {
    Engine::Image* image = Game::UI::AddBarImage(parent, name, size, position, BarButtonColor, false);
    // The button goes on the image's own object, so both share one rectangle.
    auto* button = image->gameObject().AddComponent<Engine::Button>();
    button->targetGraphic = image;
    return button;
}

}  // namespace Orvane::Features::Buildings
