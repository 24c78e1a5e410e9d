/*
 * Ties the shop building to its model and to two bars on the world canvas. The unlock bar follows
 * screen visibility while the shop is available but locked, and the action bar follows the
 * player's stay in the action zone. Each bar pointer doubles as the "is shown" state: null means
 * no bar, so creation tests it and Drop resets it.
 */
#include "Features/EliteTraining/Private/EliteTrainingCore.h"

#include <memory>

#include "Core/Context/GameContext.h"
#include "Core/Pools/ComponentPool.h"
#include "Engine/Scene/Transform.h"
#include "Features/Buildings/BuildingActionBar.h"
#include "Features/Buildings/BuildingUnlockBar.h"
#include "Features/EliteTraining/EliteTrainingModel.h"
#include "Features/EliteTraining/Private/EliteTrainingPresenter.h"
#include "Game/UI/OpenWindow.h"
#include "Game/UI/WorldCanvas.h"

namespace Orvane::Features::EliteTraining {

namespace {

// Off the world canvas and back into its pool.
template <class Bar>
void Drop(Core::GameContext& ctx, Bar*& bar) {
    // Taken out of the canvas bin first, so that the canvas no longer lists a bar that is already
    // back in the pool.
    Core::Remove(ctx.GetBin<UI::IWorldCanvasElement*>(), static_cast<UI::IWorldCanvasElement*>(bar));
    Core::Reclaim(*ctx.Get<Core::ComponentPool<Bar>>(), bar, ctx, true);
    // The parameter is a reference to the member, so this clears unlockBar or buildingBar itself
    // and lets the next event create a new bar.
    bar = nullptr;
}

}  // namespace

// Needs SetModel first, since the HUD action takes its icon key from the model's static data.
void EliteTrainingCore::Init(Core::GameContext& context) {
    BuildingCore::Init(context);
    hudAction = std::make_unique<Game::UI::HUDAction>(Game::UI::HUDActionType::Coffee, this, context,
                                                      model->staticData->iconKey);
}

// Hands out the model's own variable, so building and shop share one flag. Unlike IsUnlocked and
// Available, it requires a model.
Core::DataVar<bool>& EliteTrainingCore::GetState() {
    return *model->data->unlocked;
}

bool EliteTrainingCore::IsUnlocked() const {
    return model != nullptr && model->IsUnlocked();
}

bool EliteTrainingCore::Available() const {
    return model != nullptr && model->data->available->Value();
}

// An existing window gets this shop before it opens, because Bind reads the model. If none is
// found, Bind falls back to the repository's shop.
void EliteTrainingCore::OnBuildingEnter(Core::GameContext& context) {
    if (auto* presenter = UI::FindWindow<EliteTrainingPresenter>(context))
        presenter->model = model;
    UI::Open<EliteTrainingPresenter>(context);
}

void EliteTrainingCore::OnActionZoneEnter(Core::GameContext& context) {
    BuildingCore::OnActionZoneEnter(context);
    if (buildingBar != nullptr)
        return;
    buildingBar = UI::WorldCanvas::Create<Buildings::BuildingActionBar>(context, &Transform(),
                                                                        Engine::Vector3(0.0f, 3.5f, 0.0f));
    // The bar's callback keeps this building and the context by reference, so both have to outlive
    // the bar.
    buildingBar->Init([this, &context] { OnBuildingEnter(context); }, "COFFEE", context,
                      Engine::Vector3(0.0f));
}

void EliteTrainingCore::OnActionZoneExit(Core::GameContext& context) {
    BuildingCore::OnActionZoneExit(context);
    if (buildingBar != nullptr)
        Drop(context, buildingBar);
}

void EliteTrainingCore::OnScreen(Core::GameContext& context) {
    if (IsUnlocked() || !Available() || unlockBar != nullptr)
        return;
    unlockBar = UI::WorldCanvas::Create<Buildings::BuildingUnlockBar>(context, &Transform(),
                                                                      Engine::Vector3(0.0f, 2.0f, 0.0f));
    unlockBar->Init(*model, "COFFEE_UNLOCK", context);
}

// Covers only a shop that is still locked; once it is unlocked, OnStateChange has already dropped
// the bar.
void EliteTrainingCore::OffScreen(Core::GameContext& context) {
    if (!IsUnlocked() && Available() && unlockBar != nullptr)
        Drop(context, unlockBar);
}

void EliteTrainingCore::OnStateChange(bool old, bool unlocked, Core::GameContext& context) {
    BuildingCore::OnStateChange(old, unlocked, context);
    // Reacts only to the change from locked to unlocked, and only if the bar is up; an unlock off
    // screen finds no bar to drop.
    if (!old && unlocked && unlockBar != nullptr)
        Drop(context, unlockBar);
}

}  // namespace Orvane::Features::EliteTraining
