/*
 * Declares the pooled views for unlock prices and quest item texts, along with the providers and
 * template names for them. The Build functions create the objects and fill the view pointers,
 * which stay null until then. BuildBusinessBar is declared here too, although its view comes from
 * BusinessBarView.h.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Core/Context/IDisposable.h"
#include "Core/Pools/IPoolable.h"
#include "Core/Providers/SingleStaticDataProvider.h"
#include "Engine/Scene/Component.h"
#include "Features/UI/BusinessBarView.h"
#include "Game/UI/WorldBarElement.h"

namespace Orvane::Engine {
class Button;
class GameObject;
class Image;
class TextLabel;
}  // namespace Orvane::Engine

// The small bars over buildings: a business's icon and progress, an unlock price, a quest item's text.
namespace Orvane::Features::UI {

// Parks itself on reclaim but, unlike QuestItemBar, does not take itself out of the world canvas's
// elements there.
class UnlockBarView final : public Engine::Component, public Core::IPoolable, public WorldBarElement {
public:
    Engine::TextLabel* text = nullptr;
    Engine::Button* unlock = nullptr;

    Engine::Transform& Transform() override;
    // Has nothing to set up; the text and button are public for the code that shows the bar.
    void Init() {}
    void OnGet(Core::GameContext&) override {}
    void OnReclaim(Core::GameContext& ctx) override;
    void Dispose() override;
};

class QuestItemBar final : public Engine::Component, public Core::IPoolable, public WorldBarElement {
public:
    // A coordinate used on all three axes, separate from the position the other building bars park
    // at.
    static constexpr float ParkedPosition = 9999.0f;

    Engine::TextLabel* tmp = nullptr;

    Engine::Transform& Transform() override;
    void Init(std::string_view value);
    void OnGet(Core::GameContext&) override {}
    // Parks the bar and takes it out of the world canvas's elements.
    void OnReclaim(Core::GameContext& ctx) override;
    // Destroys the whole game object, so the view must not be used afterwards.
    void Dispose() override;
};

class UnlockBarViewProvider final : public Core::SingleStaticDataProvider<UnlockBarView> {};
class QuestItemBarProvider final : public Core::SingleStaticDataProvider<QuestItemBar> {};

inline constexpr std::string_view UnlockBarTemplate = "UI/UnlockBar";
inline constexpr std::string_view QuestItemBarTemplate = "UI/QuestItemBar";
void BuildBusinessBar(Engine::GameObject& root);
void BuildUnlockBar(Engine::GameObject& root);
void BuildQuestItemBar(Engine::GameObject& root);

}  // namespace Orvane::Features::UI
