/*
 * Ties the city building to the training model: its flags drive the building's state, and entering
 * opens the training window.
 */
#include "Features/ExpensiveTraining/Private/ExpensiveTrainingCore.h"

#include <memory>

#include "Features/ExpensiveTraining/ExpensiveTrainingModel.h"
#include "Game/UI/UIExtensions.h"

namespace Orvane::Features::ExpensiveTraining {

void ExpensiveTrainingCore::Init(Core::GameContext& context) {
    BuildingCore::Init(context);
    hudAction = std::make_unique<Game::UI::HUDAction>(Game::UI::HUDActionType::Training, this, context, "");
}

Core::DataVar<bool>& ExpensiveTrainingCore::GetState() {
    // Needs a model, unlike IsUnlocked and IsAvailable, which answer false while it is null.
    return *model->data->unlocked;
}

bool ExpensiveTrainingCore::IsUnlocked() const {
    return model != nullptr && model->IsUnlocked();
}

void ExpensiveTrainingCore::OnBuildingEnter(Core::GameContext& context) {
    // Chosen before the window opens, so that it starts on the advanced tab.
    model->SelectedTab.Value(false);
    Game::UI::UIExtensions::Open(context, "Training");
}

Buildings::IUnlockableBuildingModel& ExpensiveTrainingCore::UnlockModel() {
    return *model;
}

bool ExpensiveTrainingCore::IsAvailable() const {
    return model != nullptr && model->IsAvailable();
}

}  // namespace Orvane::Features::ExpensiveTraining
