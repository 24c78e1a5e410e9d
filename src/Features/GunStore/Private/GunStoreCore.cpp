/*
 * Puts the gun store into the city scene and opens or closes its window as the building is entered
 * or left. The runner finds the scene object and the repository's model, makes sure the object
 * carries a core, gives it the model, and only then initialises and publishes it. That order
 * matters because GetState and UnlockModel dereference the model without a check, while IsUnlocked
 * and IsAvailable answer false until one is set.
 */
#include "Features/GunStore/Private/GunStoreCore.h"

#include <memory>

#include "Core/Context/GameContext.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Features/GunStore/GunStoreInitCommand.h"
#include "Features/GunStore/GunStoreRepository.h"
#include "Features/GunStore/Private/GunStorePresenter.h"
#include "Features/Location/LocationView.h"
#include "Features/Location/Temporary/TemporaryLocationProvider.h"
#include "Features/Minimap/PlayerMapElement.h"
#include "Game/UI/OpenWindow.h"
#include "Game/UI/UIModule.h"

namespace Orvane::Features::GunStore {

void GunStoreCore::Init(Core::GameContext& context) {
    BuildingCore::Init(context);
    hudAction = std::make_unique<Game::UI::HUDAction>(Game::UI::HUDActionType::GunSmith, this, context, "");
}

Core::DataVar<bool>& GunStoreCore::GetState() {
    return *model->data->isUnlocked;
}

bool GunStoreCore::IsUnlocked() const {
    return model != nullptr && model->IsUnlocked();
}

void GunStoreCore::OnBuildingEnter(Core::GameContext& context) {
    UI::Open<GunStorePresenter>(context, model);
}

void GunStoreCore::OnBuildingExit(Core::GameContext& context) {
    if (auto* module = context.Find<Game::UI::UIModule>())
        module->Close(GunStorePresenter::WindowKey, context);
}

Buildings::IUnlockableBuildingModel& GunStoreCore::UnlockModel() {
    return *model;
}

bool GunStoreCore::IsAvailable() const {
    return model != nullptr && model->IsAvailable();
}

void GunStoreInitCommandRunner::Run(GunStoreInitCommand, Core::GameContext& ctx) {
    auto* location = ctx.Find<Location::TemporaryLocationProvider>();
    Location::LocationView* city = location != nullptr ? location->Instance() : nullptr;
    auto* repository = ctx.Find<GunStoreRepository>();
    GunStoreModel* model = repository != nullptr ? repository->model.get() : nullptr;
    // The city view, its gun store object and the model must all be there; otherwise nothing is
    // activated or published.
    if (city == nullptr || city->gunStoreCore == nullptr || model == nullptr)
        return;
    Engine::GameObject& object = *city->gunStoreCore;
    object.SetActive(true);
    GunStoreCore* core = object.GetComponent<GunStoreCore>();
    // A core already on the object is reused and keeps its pos and rot; only a newly added one
    // takes them from the transform.
    if (core == nullptr) {
        core = object.AddComponent<GunStoreCore>();
        core->pos = object.transform().position();
        core->rot = object.transform().rotation();
    }
    core->SetModel(model);
    Buildings::DressFromChildren(*core, Location::LockedDressing, Location::UnlockedDressing);
    core->Init(ctx);
    Minimap::QueueShopMapElement(ctx, *core, Minimap::ShopPictogram::GunSmith);
    // Bins are looked up by exact pointer type, so the same core is published twice, once under
    // its base class.
    published_.ToBin(ctx.GetBin<Buildings::BuildingCore*>(), static_cast<Buildings::BuildingCore*>(core));
    published_.ToBin(ctx.GetBin<GunStoreCore*>(), core);
}

void GunStoreInitCommandRunner::Dispose() {
    published_.Withdraw();
    CommandRunnerSubsystem::Dispose();
}

}  // namespace Orvane::Features::GunStore
