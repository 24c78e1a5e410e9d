#include "Features/Business/Private/BusinessCore.h"

#include <memory>

#include "Engine/Log.h"
#include "Features/Business/BusinessModel.h"
#include "Features/Business/Private/BusinessPresenters.h"
#include "Game/UI/OpenWindow.h"

namespace Orvane::Features::Business {

void BusinessCore::Init(Core::GameContext& context) {
    BuildingCore::Init(context);
    hudAction = std::make_unique<Game::UI::HUDAction>(Game::UI::HUDActionType::Business, this, context, "");
}

Core::DataVar<bool>& BusinessCore::GetState() {
    return *model->data->isUnlocked;
}

bool BusinessCore::IsUnlocked() const {
    return model != nullptr && model->IsUnlocked();
}

void BusinessCore::OnBuildingEnter(Core::GameContext& context) {
    if (model == nullptr || UI::Open<BusinessPresenter>(context, *model) == nullptr)
        Engine::Log::Error("No window to show the business " + businessKey);
}

void BusinessCore::OnBuildingExit(Core::GameContext& context) {
    if (auto* windows = context.Find<Game::UI::UIModule>())
        windows->Close(BusinessPresenter::WindowKey, context);
}

}  // namespace Orvane::Features::Business
