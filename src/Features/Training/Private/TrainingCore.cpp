/*
 * Answers the building framework's questions about the gym from the bound TrainingModel. GetState
 * and UnlockModel dereference the model, so it must be set before they are called; IsUnlocked and
 * IsAvailable answer false without one.
 */
#include "Features/Training/Private/TrainingCore.h"

#include <memory>

#include "Features/Training/TrainingModel.h"
#include "Game/UI/UIExtensions.h"

namespace Orvane::Features::Training {

void TrainingCore::Init(Core::GameContext& context) {
    BuildingCore::Init(context);
    hudAction = std::make_unique<Game::UI::HUDAction>(Game::UI::HUDActionType::Training, this, context, "");
}

Core::DataVar<bool>& TrainingCore::GetState() {
    return *model->data->unlocked;
}

bool TrainingCore::IsUnlocked() const {
    return model != nullptr && model->IsUnlocked();
}

void TrainingCore::OnBuildingEnter(Core::GameContext& context) {
    Game::UI::UIExtensions::Open(context, "Training");
}

std::string TrainingCore::BuildingKey() const {
    // A model without static data falls back to the base key as well, just as a missing model
    // does.
    return model != nullptr && model->staticData != nullptr ? model->staticData->key
                                                            : BuildingCore::BuildingKey();
}

Buildings::IUnlockableBuildingModel& TrainingCore::UnlockModel() {
    return *model;
}

bool TrainingCore::IsAvailable() const {
    return model != nullptr && model->IsAvailable();
}

}  // namespace Orvane::Features::Training
