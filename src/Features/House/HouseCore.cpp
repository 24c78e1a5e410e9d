/*
 * Connects the house building to its model and its window. The base class drives the building and
 * asks this class for its state, key and captions; entering opens the house window and leaving
 * closes it. SetModel has to come before GetState or UnlockModel, which use the model without a
 * test, while the other queries accept a missing one.
 */
#include "Features/House/HouseCore.h"

#include <memory>

#include "Core/Context/GameContext.h"
#include "Features/House/HouseModel.h"
#include "Features/House/Private/HousePresenter.h"
#include "Game/UI/HUDAction.h"
#include "Game/UI/UIModule.h"

namespace Orvane::Features::House {

void HouseCore::Init(Core::GameContext& context) {
    BarredBuildingCore::Init(context);
    hudAction = std::make_unique<Game::UI::HUDAction>(Game::UI::HUDActionType::House, this, context, "");
}

Core::DataVar<bool>& HouseCore::GetState() {
    return *model->data->isUnlocked;
}

bool HouseCore::IsUnlocked() const {
    return model != nullptr && model->IsUnlocked();
}

void HouseCore::OnBuildingEnter(Core::GameContext& context) {
    auto* module = context.Find<UI::UIModule>();
    auto* window = module != nullptr ? module->Get<HousePresenter>(HousePresenter::WindowKey) : nullptr;
    // Without a window or a model, entering does nothing.
    if (window == nullptr || model == nullptr)
        return;
    // The window gets its model before it opens, because Open passes only the key and the context.
    window->OpenWithParams(*model);
    module->Open(HousePresenter::WindowKey, context);
}

void HouseCore::OnBuildingExit(Core::GameContext& context) {
    if (auto* module = context.Find<UI::UIModule>())
        module->Close(HousePresenter::WindowKey, context);
}

std::string HouseCore::BuildingKey() const {
    return model != nullptr && model->staticData != nullptr ? model->staticData->key : BarredBuildingCore::BuildingKey();
}

Buildings::IUnlockableBuildingModel& HouseCore::UnlockModel() {
    return *model;
}

bool HouseCore::IsAvailable() const {
    return model != nullptr && model->data->available->Value();
}

}  // namespace Orvane::Features::House
