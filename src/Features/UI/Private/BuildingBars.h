#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Core/Context/IDisposable.h"
#include "Core/Pools/IPoolable.h"
#include "Core/Providers/SingleStaticDataProvider.h"
#include "Engine/Scene/Component.h"
#include "Game/UI/WorldBarElement.h"

namespace Orvane::Features::FreshBusiness {
class FreshBusinessModel;
}

namespace Orvane::Engine {
class Button;
class GameObject;
class Image;
class TextLabel;
}  // namespace Orvane::Engine

// The small bars over buildings: a business's icon and progress, an unlock price, a quest item's text.
namespace Orvane::Features::UI {

// World position of a building bar waiting in its pool.
inline constexpr float ParkedBuildingBarPosition = 99999.0f;

class BusinessBarView final : public Engine::Component, public Core::IPoolable, public WorldBarElement {
public:
    Engine::Image* icon = nullptr;
    Engine::GameObject* locked = nullptr;
    Engine::GameObject* normal = nullptr;
    Engine::Button* button = nullptr;
    Engine::Image* fill = nullptr;
    std::unique_ptr<Core::IDisposable> sub;

    Engine::Transform& Transform() override;
    void OnGet(Core::GameContext&) override {}
    void OnReclaim(Core::GameContext& ctx) override;
    void Dispose() override;

    // The business's icon from the icon registry; an unknown key leaves the template's icon.
    void Init(const FreshBusiness::FreshBusinessModel& model, Core::GameContext& ctx);
    // value of d done: the fill shows what remains.
    void UpdateProgress(int64_t value, double d);

protected:
    void OnDestroy() override { DisposeSub(); }

private:
    void DisposeSub();
};

class UnlockBarView final : public Engine::Component, public Core::IPoolable, public WorldBarElement {
public:
    Engine::TextLabel* text = nullptr;
    Engine::Button* unlock = nullptr;

    Engine::Transform& Transform() override;
    void Init() {}
    void OnGet(Core::GameContext&) override {}
    void OnReclaim(Core::GameContext& ctx) override;
    void Dispose() override;
};

class QuestItemBar final : public Engine::Component, public Core::IPoolable, public WorldBarElement {
public:
    static constexpr float ParkedPosition = 9999.0f;

    Engine::TextLabel* tmp = nullptr;

    Engine::Transform& Transform() override;
    void Init(std::string_view value);
    void OnGet(Core::GameContext&) override {}
    // Parks the bar and takes it out of the world canvas's elements.
    void OnReclaim(Core::GameContext& ctx) override;
    void Dispose() override;
};

class BusinessBarDataProvider final : public Core::SingleStaticDataProvider<BusinessBarView> {};
class UnlockBarViewProvider final : public Core::SingleStaticDataProvider<UnlockBarView> {};
class QuestItemBarProvider final : public Core::SingleStaticDataProvider<QuestItemBar> {};

inline constexpr std::string_view BusinessBarTemplate = "UI/BusinessBar";
inline constexpr std::string_view UnlockBarTemplate = "UI/UnlockBar";
inline constexpr std::string_view QuestItemBarTemplate = "UI/QuestItemBar";
void BuildBusinessBar(Engine::GameObject& root);
void BuildUnlockBar(Engine::GameObject& root);
void BuildQuestItemBar(Engine::GameObject& root);

}  // namespace Orvane::Features::UI
