#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "Core/Context/Subscription.h"
#include "Core/Pools/IPoolable.h"
#include "Engine/Math/Vector.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Task.h"
#include "Game/UI/WorldBarElement.h"

namespace Orvane::Engine {
class Button;
class GameObject;
class ILocalization;
class TextLabel;
struct LocaleInfo;
}  // namespace Orvane::Engine

namespace Orvane::Core {
class GameContext;
}

namespace Orvane::Features::Buildings {

// How long the world bars take to grow in and shrink away.
inline constexpr float BarScaleTime = 0.35f;

// The bars' scale ease: growing from zero to `full` (or shrinking from `full` to zero) with an
// exponential ease-out over `time` seconds of scaled frame time, one step a frame. `full` is read at every
// step, so a bar that sets its size after it began growing grows to that size; it belongs to the object's
// own components. The last eased value stays (a show ends near 0.999 of full size at common frame times);
// it stops when the object is gone. Nothing cancels it: a bar taken again while it still shrinks runs both.
Engine::Task<void> AnimateScale(Engine::GameObject& object, const Engine::Vector3& full, bool show,
                                float time);

// Full size of the bars that have no size of their own.
inline constexpr Engine::Vector3 UnitScale{1.0f, 1.0f, 1.0f};

// The eased share of the way after `elapsed` of `time`.
float BarScaleEase(float elapsed, float time);

// A bar's hold on the language-changed event: joined while the bar is out of its pool.
class LocaleListener {
public:
    LocaleListener() = default;
    LocaleListener(const LocaleListener&) = delete;
    LocaleListener& operator=(const LocaleListener&) = delete;
    ~LocaleListener() { Leave(); }

    // Leaves first, so that a bar joins once however often it is taken.
    void Join(std::function<void(const Engine::LocaleInfo&)> onChanged);
    void Leave();

private:
    Engine::ILocalization* service_ = nullptr;
    uint64_t id_ = 0;
};

// What every pooled bar over a building shares: its rectangle as its poolable transform, its disposal, the
// scale ease to its full size, and its hold on the language-changed event while it is out of its pool.
class WorldBar : public Engine::Component, public Core::IPoolable, public Game::UI::WorldBarElement {
public:
    Engine::Transform& Transform() override;
    void Dispose() override;

    void Show(float time);
    void Hide(float time);
    virtual void OnLocaleChanged(const Engine::LocaleInfo& locale) = 0;

protected:
    // The size Show grows to and Hide shrinks from.
    virtual const Engine::Vector3& FullScale() const { return UnitScale; }
    // From the pool: grows in and follows the language.
    void Appear();
    // Back to the pool: shrinks away and stops following the language.
    void Disappear();

private:
    LocaleListener locale_;
};

// Calls `refresh` now and at every change of the player's resources (only now in a game without them);
// the subscription ends it.
Core::Subscription<> WatchResources(Core::GameContext& ctx, Core::Action<> refresh);

// The phrase of `key`, "---" when it has none; with `argument`, its "{0}" replaced by it.
std::string BarPhrase(std::string_view key);
std::string BarPhrase(std::string_view key, std::string_view argument);

// Pieces of the bars' templates: the rectangle on the root, a dark panel, a label and a button.
void AddBarPanel(Engine::GameObject& root, const char* name, Engine::Vector2 size, Engine::Vector2 position);
Engine::TextLabel* AddBarCaption(Engine::GameObject& parent, const char* name, Engine::Vector2 size,
                                 Engine::Vector2 position, float fontSize);
Engine::Button* AddBarButton(Engine::GameObject& parent, const char* name, Engine::Vector2 size,
                             Engine::Vector2 position);

}  // namespace Orvane::Features::Buildings
