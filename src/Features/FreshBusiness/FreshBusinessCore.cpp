/*
 * Ties one production business to its building in the world: it shows and removes the two bars
 * floating above it and opens or closes its window. Screen visibility drives the unlock bar and
 * the action zone drives the action bar; both are created on demand and given back through one
 * shared helper. Pressing the unlock bar goes straight to the model, whose saved flag is also the
 * state the building reports. The model must be assigned before initialisation, because the HUD
 * action takes its icon from it.
 */
#include "Features/FreshBusiness/FreshBusinessCore.h"

#include <memory>

#include "Core/Context/GameContext.h"
#include "Core/Pools/ComponentPool.h"
#include "Engine/Log.h"
#include "Features/Buildings/BuildingActionBar.h"
#include "Features/FreshBusiness/FreshBusinessModel.h"
#include "Features/FreshBusiness/FreshBusinessPresenter.h"
#include "Features/Gates/GatesBarView.h"
#include "Game/UI/OpenWindow.h"
#include "Game/UI/UIModule.h"
#include "Game/UI/WorldCanvas.h"

namespace Orvane::Features::FreshBusiness {

namespace {

constexpr Engine::Vector3 UnlockBarOffset{0.0f, 2.0f, 0.0f};
constexpr Engine::Vector3 ActionBarOffset{0.0f, 4.5f, 0.0f};

// Takes the bar out of the context's canvas elements before the pool reclaims it, so that list
// does not keep a recycled bar. `bar` refers to the core's own field, which ends up null: a second
// call does nothing, and the next show creates a bar again.
template <class Bar>
void GiveBack(Core::GameContext& ctx, Bar*& bar) {
    if (bar == nullptr)
        return;
    Core::Remove(ctx.GetBin<Game::UI::IWorldCanvasElement*>(), static_cast<Game::UI::IWorldCanvasElement*>(bar));
    if (auto* pool = ctx.Find<Core::ComponentPool<Bar>>())
        Core::Reclaim(*pool, bar, ctx, true);
    bar = nullptr;
}

}  // namespace

void FreshBusinessCore::Init(Core::GameContext& context) {
    BuildingCore::Init(context);
    hudAction = std::make_unique<Game::UI::HUDAction>(Game::UI::HUDActionType::Business, this, context,
                                                      model->staticData->iconKey);
}

// Hands out the saved flag itself, the one TryUnlock sets, rather than a copy. Unlike IsUnlocked,
// it needs the model to be set.
Core::DataVar<bool>& FreshBusinessCore::GetState() {
    return *model->data->isUnlocked;
}

bool FreshBusinessCore::IsUnlocked() const {
    return model != nullptr && model->IsUnlocked();
}

void FreshBusinessCore::OnStateChange(bool old, bool unlocked, Core::GameContext& context) {
    BuildingCore::OnStateChange(old, unlocked, context);
    if (!old && unlocked)
        RemoveUnlockBar(context);
}

void FreshBusinessCore::SetBarState(bool isVisible, Core::GameContext& context) {
    if (!isVisible || IsUnlocked()) {
        RemoveUnlockBar(context);
        return;
    }
    // A bar that is already up is kept and initialised again, so repeated calls do not stack a
    // second one.
    if (gatesBar == nullptr)
        gatesBar = Game::UI::WorldCanvas::Create<Gates::GatesBarView>(context, tr != nullptr ? tr : &transform(),
                                                                      UnlockBarOffset);
    if (gatesBar == nullptr)
        return;
    // The callbacks copy the model pointer but hold the context by reference, so both must outlive
    // the bar.
    FreshBusinessModel* business = model;
    gatesBar->Init(
        "BUSINESS_UNLOCK", "", [business, &context] { business->TryUnlock(context, true); },
        [business] { return business->GetUnlockCost(); }, context);
}

void FreshBusinessCore::OnActionZoneEnter(Core::GameContext& context) {
    // Entering again without an exit keeps the bar that is already there.
    if (buildingBar != nullptr)
        return;
    buildingBar = Game::UI::WorldCanvas::Create<Buildings::BuildingActionBar>(
        context, tr != nullptr ? tr : &transform(), ActionBarOffset);
    if (buildingBar != nullptr)
        buildingBar->Init([this, &context] { OnBuildingEnter(context); }, model->staticData->locKey, context,
                          Engine::Vector3(0.0f));
}

void FreshBusinessCore::OnActionZoneExit(Core::GameContext& context) {
    RemoveActionBar(context);
}

void FreshBusinessCore::OnBuildingEnter(Core::GameContext& context) {
    // The business window takes the model it shows from the core that opens it.
    if (model == nullptr || UI::Open<FreshBusinessPresenter>(context, *model) == nullptr)
        Engine::Log::Error("No window to show the business " + key);
}

void FreshBusinessCore::OnBuildingExit(Core::GameContext& context) {
    if (auto* windows = context.Find<Game::UI::UIModule>())
        windows->Close(FreshBusinessViewKey, context);
}

void FreshBusinessCore::RemoveUnlockBar(Core::GameContext& context) {
    GiveBack(context, gatesBar);
}

void FreshBusinessCore::RemoveActionBar(Core::GameContext& context) {
    GiveBack(context, buildingBar);
}

}  // namespace Orvane::Features::FreshBusiness
