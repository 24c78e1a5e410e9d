/*
 * Brings the city's workshop building to life and ties it to the workshop model. The start-up
 * runner looks up the location and the model, puts a WorkshopCore on the placed object, hands it
 * the model, then initializes and publishes it. From then on the core answers the building's
 * questions from that model and opens the workshop window when the building is entered.
 */
#include "Features/Workshop/Private/WorkshopCore.h"

#include <memory>

#include "Core/Context/GameContext.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Features/Location/LocationView.h"
#include "Features/Location/Temporary/TemporaryLocationProvider.h"
#include "Features/Minimap/PlayerMapElement.h"
#include "Features/Workshop/Private/WorkshopPresenter.h"
#include "Features/Workshop/WorkShopRepository.h"
#include "Features/Workshop/WorkshopInitializeCommand.h"
#include "Game/UI/UIExtensions.h"

namespace Orvane::Features::Workshop {

void WorkshopCore::Init(Core::GameContext& context) {
    BuildingCore::Init(context);
    // The icon comes from the model, so the model must be set before Init; without it or its
    // static data the key is empty.
    const std::string icon = model != nullptr && model->staticData != nullptr ? model->staticData->iconKey : "";
    hudAction = std::make_unique<Game::UI::HUDAction>(Game::UI::HUDActionType::Workshop, this, context, icon);
}

// Needs a model with its data, unlike IsUnlocked, which answers false without a model.
Core::DataVar<bool>& WorkshopCore::GetState() {
    return *model->data->isUnlocked;
}

bool WorkshopCore::IsUnlocked() const {
    return model != nullptr && model->IsUnlocked();
}

void WorkshopCore::OnBuildingEnter(Core::GameContext& context) {
    Game::UI::UIExtensions::Open(context, WorkshopPresenter::WindowKey);
}

Buildings::IUnlockableBuildingModel& WorkshopCore::UnlockModel() {
    return *model;
}

void WorkshopInitializeCommandRunner::Run(WorkshopInitializeCommand, Core::GameContext& ctx) {
    auto* location = ctx.Find<Location::TemporaryLocationProvider>();
    Location::LocationView* city = location != nullptr ? location->Instance() : nullptr;
    auto* repository = ctx.Find<WorkShopRepository>();
    WorkshopModel* model = repository != nullptr ? repository->model.get() : nullptr;
    if (city == nullptr || city->workshopCore == nullptr || model == nullptr)
        return;
    Engine::GameObject& object = *city->workshopCore;
    object.SetActive(true);
    // A component left by an earlier run is reused; only a new one takes its place and rotation
    // from the object.
    WorkshopCore* core = object.GetComponent<WorkshopCore>();
    if (core == nullptr) {
        core = object.AddComponent<WorkshopCore>();
        core->pos = object.transform().position();
        core->rot = object.transform().rotation();
    }
    // Has to come before Init, which reads the icon through the model.
    core->model = model;
    Buildings::DressFromChildren(*core, Location::LockedDressing, Location::UnlockedDressing);
    core->Init(ctx);
    Minimap::QueueShopMapElement(ctx, *core, Minimap::ShopPictogram::Workshop, model->staticData->iconKey);
    // The same building goes into two bins, so it can be found as any building or as the workshop.
    published_.ToBin(ctx.GetBin<Buildings::BuildingCore*>(), static_cast<Buildings::BuildingCore*>(core));
    published_.ToBin(ctx.GetBin<WorkshopCore*>(), core);
}

void WorkshopInitializeCommandRunner::Dispose() {
    published_.Withdraw();
    CommandRunnerSubsystem::Dispose();
}

}  // namespace Orvane::Features::Workshop
