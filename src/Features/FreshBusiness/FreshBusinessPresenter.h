#pragma once

#include "Game/UI/UIModule.h"

namespace Orvane::Engine {
class GameObject;
}
namespace Orvane::StatefulUI {
class StatefulComponent;
}

namespace Orvane::Features::FreshBusiness {

class FreshBusinessModel;

// The window where the player runs one production business: the restock weight (four presets and a
// slider), restock and collect, the stock and the output growing live, and the business's upgrade lines.
// Opened by the business's building with the model it shows.
class FreshBusinessPresenter final : public UI::BasePresenter {
public:
    static constexpr const char* WindowKey = "FreshBusinessView";
    static constexpr const char* WindowTemplate = "FreshBusiness/FreshBusinessView";
    static constexpr const char* PresetItemKey = "FreshBusiness/WeightPreset";
    static constexpr const char* UpgradeItemKey = "FreshBusiness/UpgradeItem";

    // The business shown; without one the window shows its empty controls and closes as usual.
    FreshBusinessModel* model = nullptr;

    FreshBusinessPresenter& OpenWithParams(FreshBusinessModel& shown) {
        model = &shown;
        return *this;
    }
    // What UI::Open hands over.
    void SetData(FreshBusinessModel& shown) { OpenWithParams(shown); }

    void Bind(Core::GameContext& context, UI::UIView& root) override;
    // Rebuilds the upgrade list: icon, price, buy button, description and level of each line.
    void Refresh(Core::GameContext& context, StatefulUI::StatefulComponent& window);
};

// The window's root template: Close, the Buttons container of presets, the Weight slider and text,
// Restock and Collect, the Title, the ConsumedResource and ProducedResource panes (Icon, Production,
// Value), the Rate text and the Upgrades container.
void BuildFreshBusinessWindow(Engine::GameObject& root);
// A preset: button ItemAction with its text Title.
void BuildWeightPresetItem(Engine::GameObject& root);
// An upgrade line: image Icon, texts Title, Level and UpgradeCost, button Upgrade.
void BuildUpgradeItem(Engine::GameObject& root);

}  // namespace Orvane::Features::FreshBusiness
