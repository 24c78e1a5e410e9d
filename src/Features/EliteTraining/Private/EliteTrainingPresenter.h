#pragma once

#include <utility>
#include <vector>

#include "Game/UI/UIModule.h"

namespace Orvane::Engine {
class GameObject;
}
namespace Orvane::StatefulUI {
class StatefulComponent;
}

namespace Orvane::Features::EliteTraining {

class EliteTrainingModel;
class EliteTrainingUpgradeModel;

// The coffee shop's window "EliteTraining": one row per upgrade, those below their top first, each with
// its icons, title, level, value, price and upgrade button, re-priced at every change of the player's
// resources while the window is open.
class EliteTrainingPresenter final : public UI::BasePresenter {
public:
    static constexpr const char* WindowKey = "EliteTraining";
    static constexpr const char* WindowTemplate = "EliteTraining/EliteTrainingView";
    static constexpr const char* ItemKey = "EliteTraining/EliteTrainingItem";

    // The shop shown; the game's own when nobody set one (the console's "open").
    EliteTrainingModel* model = nullptr;
    // The rows of the current opening only: each binding starts the list afresh, so a resource change
    // re-prices the shown rows once and never writes into rows of an earlier opening.
    std::vector<std::pair<StatefulUI::StatefulComponent*, EliteTrainingUpgradeModel*>> statBindings;

    void Bind(Core::GameContext& context, UI::UIView& root) override;
    void Close(Core::GameContext& context) override;
    void Dispose() override;

    void BindStatView(StatefulUI::StatefulComponent& statView, EliteTrainingUpgradeModel& upgrade,
                      Core::GameContext& context);
    void UpdateStatView(StatefulUI::StatefulComponent& statView, EliteTrainingUpgradeModel& upgrade,
                        Core::GameContext& context);
    EliteTrainingPresenter& OpenWithParams(EliteTrainingModel* shop) {
        model = shop;
        return *this;
    }
};

// The window: title, Close button and the Stats container of rows in a grid.
void BuildEliteTrainingWindow(Engine::GameObject& root);
// One row: images Icon and SlotIcon, texts Title, Level, Value and UpgradeCost (on the Upgrade button).
void BuildEliteTrainingItem(Engine::GameObject& root);

}  // namespace Orvane::Features::EliteTraining
