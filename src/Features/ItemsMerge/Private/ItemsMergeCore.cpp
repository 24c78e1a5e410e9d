/*
 * Puts the merge building into the city and answers the offer that makes it available. The
 * initialize runner finds the city's building object, gives its core the model and publishes the
 * core in two bins. ItemMergeReward later reads one of those bins to bring the building on screen
 * and focus the camera on it. Unlock questions go to the model held by the repository, and
 * entering or leaving the building opens or closes the merge window.
 */
#include "Features/ItemsMerge/Private/ItemsMergeCore.h"

#include <memory>

#include "Core/Context/GameContext.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Features/ItemsMerge/ItemMergeReward.h"
#include "Features/ItemsMerge/ItemsMergeInitializeCommand.h"
#include "Features/ItemsMerge/ItemsMergeRepository.h"
#include "Features/ItemsMerge/Private/ItemsMergePresenter.h"
#include "Features/Camera/FocusCameraProcessor.h"
#include "Features/Location/LocationView.h"
#include "Features/Location/Temporary/TemporaryLocationProvider.h"
#include "Game/UI/UIExtensions.h"
#include "Game/UI/UIModule.h"

namespace Orvane::Features::ItemsMerge {

namespace {

ItemsMergeModel* ModelOf(Core::GameContext& ctx) {
    auto* repository = ctx.Find<ItemsMergeRepository>();
    return repository != nullptr ? repository->model.get() : nullptr;
}

Location::LocationView* City(Core::GameContext& ctx) {
    auto* location = ctx.Find<Location::TemporaryLocationProvider>();
    return location != nullptr ? location->Instance() : nullptr;
}

}  // namespace

void ItemsMergeCore::Init(Core::GameContext& context) {
    BuildingCore::Init(context);
    hudAction = std::make_unique<Game::UI::HUDAction>(Game::UI::HUDActionType::House, this, context, "");
}

// Dereferences the model unchecked, as UnlockModel does, so SetModel must come first; IsUnlocked
// and IsAvailable accept a null model and answer false.
Core::DataVar<bool>& ItemsMergeCore::GetState() {
    return *model->data->isUnlocked;
}

bool ItemsMergeCore::IsUnlocked() const {
    return model != nullptr && model->IsUnlocked();
}

void ItemsMergeCore::OnBuildingEnter(Core::GameContext& context) {
    Game::UI::UIExtensions::Open(context, ItemsMergePresenter::WindowKey);
}

void ItemsMergeCore::OnBuildingExit(Core::GameContext& context) {
    if (auto* module = context.Find<Game::UI::UIModule>())
        module->Close(ItemsMergePresenter::WindowKey, context);
}

Buildings::IUnlockableBuildingModel& ItemsMergeCore::UnlockModel() {
    return *model;
}

bool ItemsMergeCore::IsAvailable() const {
    return model != nullptr && model->IsAvailable();
}

void ItemsMergeInitializeCommandRunner::Run(ItemsMergeInitializeCommand, Core::GameContext& ctx) {
    Location::LocationView* city = City(ctx);
    ItemsMergeModel* model = ModelOf(ctx);
    if (city == nullptr || city->itemsMergeCore == nullptr || model == nullptr)
        return;
    Engine::GameObject& object = *city->itemsMergeCore;
    object.SetActive(true);
    ItemsMergeCore* core = object.GetComponent<ItemsMergeCore>();
    // Only a newly added component takes its position and rotation from the object; one already
    // there keeps its own.
    if (core == nullptr) {
        core = object.AddComponent<ItemsMergeCore>();
        core->pos = object.transform().position();
        core->rot = object.transform().rotation();
    }
    // The model goes in before Init and before publishing, so that whoever finds the core in a bin
    // can call GetState.
    core->SetModel(model);
    Buildings::DressFromChildren(*core, Location::LockedDressing, Location::UnlockedDressing);
    core->Init(ctx);
    // Bins are chosen by exact pointer type, so the core is published once as its base type and
    // once as its own, the one ItemMergeReward reads.
    published_.ToBin(ctx.GetBin<Buildings::BuildingCore*>(), static_cast<Buildings::BuildingCore*>(core));
    published_.ToBin(ctx.GetBin<ItemsMergeCore*>(), core);
}

void ItemsMergeInitializeCommandRunner::Dispose() {
    published_.Withdraw();
    CommandRunnerSubsystem::Dispose();
}

void ItemMergeReward::Apply(Core::GameContext& ctx) {
    ItemsMergeModel* model = ModelOf(ctx);
    if (model == nullptr)
        throw std::logic_error("The merge building is offered but the game has none");
    // Recorded before the early returns below, so the building stays on offer even if it can't be
    // unlocked yet or no city is there to show it.
    model->data->available->Value(true);
    if (!model->CanUnlock(ctx))
        return;
    Core::Bin<ItemsMergeCore*>& cores = ctx.GetBin<ItemsMergeCore*>();
    Location::LocationView* city = City(ctx);
    if (city == nullptr || city->itemsMergeCore == nullptr || cores.elems.length == 0)
        return;
    ItemsMergeCore& core = *cores.elems.data[0];
    core.OnScreen(ctx);
    ::Orvane::Camera::FocusCameraProcess focus;
    focus.title = "Items Merge unlocked";
    focus.position = core.Position();
    Core::ExecuteProcess(ctx, focus);
}

void ItemMergeReward::ApplySilent(Core::GameContext&) {
    throw std::logic_error("The merge building's reward has no silent form");
}

}  // namespace Orvane::Features::ItemsMerge
