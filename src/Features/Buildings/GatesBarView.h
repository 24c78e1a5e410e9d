#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Core/Providers/SingleStaticDataProvider.h"
#include "Features/Buildings/WorldBarParts.h"
#include "Features/GameResources/ResourceData.h"

namespace Orvane::Engine {
class Button;
class GameObject;
class TextLabel;
struct LocaleInfo;
}  // namespace Orvane::Engine

namespace Orvane::Features::Buildings {

// A requirement bar over a building: a caption with one argument ("{0}"), and either no button, an inert
// one, or a buy button with the coloured price that can be pressed only while the player's resources
// cover it.
class GatesBarView final : public Buildings::WorldBar {
public:
    Engine::TextLabel* text = nullptr;
    Engine::Button* btn = nullptr;
    Engine::TextLabel* buttonText = nullptr;
    std::string locKey;
    std::string args;
    Core::Subscription<> rrSub;

    void OnGet(Core::GameContext& ctx) override;
    // Ends the resource subscription: a pooled bar prices nothing.
    void OnReclaim(Core::GameContext& ctx) override;

    // The inert form: a button that does nothing, shown only `withButton`.
    void Init(std::string_view textKey, std::string_view argument, bool withButton, Core::GameContext& ctx);
    // The buy form: the button runs `unlock`; `priceCost` gives a list rented from
    // Core::ListPool<ResourceData>, asked again at every change of the player's resources.
    void Init(std::string_view textKey, std::string_view argument, std::function<void()> unlock,
              std::function<std::unique_ptr<GameResources::CostList>()> priceCost, Core::GameContext& ctx);
    void OnLocaleChanged(const Engine::LocaleInfo& locale) override;

protected:
    void OnDestroy() override;

private:
    void Caption(std::string_view textKey, std::string_view argument);
    void Refresh();

    Core::GameContext* ctx_ = nullptr;
    std::function<std::unique_ptr<GameResources::CostList>()> priceCost_;
};

class GatesBarViewProvider final : public Core::SingleStaticDataProvider<GatesBarView> {};

inline constexpr std::string_view GatesBarViewTemplate = "UI/GatesBarView";
void BuildGatesBarView(Engine::GameObject& root);

}  // namespace Orvane::Features::Buildings
