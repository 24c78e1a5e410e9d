#pragma once

#include <string>
#include <string_view>

#include "Core/Providers/SingleStaticDataProvider.h"
#include "Features/Buildings/WorldBarParts.h"

namespace Orvane::Engine {
class Button;
class GameObject;
class TextLabel;
struct LocaleInfo;
}  // namespace Orvane::Engine

namespace Orvane::Features::Buildings {

class IUnlockableBuildingModel;

// A caption and the coloured unlock price on a button that buys a locked building open, shown while the
// building is on screen. The price and the click follow every change of the player's resources until the
// bar goes back to its pool.
class BuildingUnlockBar final : public WorldBar {
public:
    Engine::TextLabel* text = nullptr;
    Engine::TextLabel* cost = nullptr;
    Engine::Button* btn = nullptr;
    Core::Subscription<> sub;
    std::string textKey;

    void OnGet(Core::GameContext& ctx) override;
    // Ends the resource subscription too: a pooled bar neither prices nor buys for its old model.
    void OnReclaim(Core::GameContext& ctx) override;

    // The button tries to unlock the model, offering to buy what is short, then plays the click sound.
    void Init(IUnlockableBuildingModel& model, std::string_view text, Core::GameContext& ctx);
    void OnLocaleChanged(const Engine::LocaleInfo& locale) override;

protected:
    void OnDestroy() override;

private:
    void Refresh();

    IUnlockableBuildingModel* model_ = nullptr;
    Core::GameContext* ctx_ = nullptr;
};

class BuildingUnlockBarProvider final : public Core::SingleStaticDataProvider<BuildingUnlockBar> {};

inline constexpr std::string_view BuildingUnlockBarTemplate = "UI/BuildingUnlockBar";
void BuildBuildingUnlockBar(Engine::GameObject& root);

}  // namespace Orvane::Features::Buildings
