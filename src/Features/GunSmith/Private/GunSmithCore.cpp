/*
 * Ties the smith's building in the city to its model and its window. The base class asks the
 * overrides here for the lock state, the offer and the model to unlock, and the enter and exit
 * calls open and close the window. The model pointer is set from outside and not owned.
 */
#include "Features/GunSmith/Private/GunSmithCore.h"

#include <memory>

#include "Core/Context/GameContext.h"
#include "Features/GunSmith/GunSmithModel.h"
#include "Features/GunSmith/Private/GunSmithPresenter.h"
#include "Game/UI/OpenWindow.h"
#include "Game/UI/UIExtensions.h"
#include "Game/UI/UIModule.h"

namespace Orvane::Features::GunSmith {

void GunSmithCore::Init(Core::GameContext& context) {
    BuildingCore::Init(context);
    hudAction = std::make_unique<Game::UI::HUDAction>(Game::UI::HUDActionType::GunSmith, this, context, "");
}

// Hands out the saved flag itself, not a copy, and so needs the model and its data to be set,
// unlike IsUnlocked, which answers false without a model.
Core::DataVar<bool>& GunSmithCore::GetState() {
    return *model->data->isUnlocked;
}

bool GunSmithCore::IsUnlocked() const {
    return model != nullptr && model->IsUnlocked();
}

void GunSmithCore::OnBuildingEnter(Core::GameContext& context) {
    UI::Open<GunSmithPresenter>(context, model);
}

void GunSmithCore::OnBuildingExit(Core::GameContext& context) {
    if (auto* module = context.Find<UI::UIModule>())
        module->Close(GunSmithPresenter::WindowKey, context);
}

// The key from the smith's config wins; without a model, a config or a filled key the building
// falls back to the base class's key.
std::string GunSmithCore::BuildingKey() const {
    return model != nullptr && model->staticData != nullptr && !model->staticData->key.empty()
               ? model->staticData->key
               : BuildingCore::BuildingKey();
}

Buildings::IUnlockableBuildingModel& GunSmithCore::UnlockModel() {
    return *model;
}

bool GunSmithCore::IsAvailable() const {
    return model != nullptr && model->IsAvailable();
}

}  // namespace Orvane::Features::GunSmith
