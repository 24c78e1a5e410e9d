/*
 * Runs the parked bike's offer to ride and keeps its look in step with its tier. Init ties it to
 * the model and the HUD action bin, then shows the offer; the HUD action and the bar both end in
 * OnHudAction, which executes a MountRideCommand. Update swaps the views when the model's tier
 * changes. Forget withdraws the offer and drops the context, and runs again on destruction.
 */
#include "Features/Mounts/Private/MountCore.h"

#include <algorithm>

#include "Core/Commands/Command.h"
#include "Core/Context/GameContext.h"
#include "Core/Pools/ComponentPool.h"
#include "Engine/Scene/GameObject.h"
#include "Features/Buildings/BuildingActionBar.h"
#include "Features/Mounts/MountCommands.h"
#include "Features/Mounts/MountModel.h"
#include "Features/Mounts/Private/MountView.h"
#include "Game/UI/WorldCanvas.h"

namespace Orvane::Features::Mounts {

namespace {

// The "RIDE" bar floats this high over the bike.
constexpr Engine::Vector3 BarOffset{0.0f, 3.5f, 0.0f};
constexpr float Parked = 99999.0f;

}  // namespace

void MountCore::Init(MountModel& mountModel, Core::GameContext& ctx) {
    model = &mountModel;
    gameContext = &ctx;
    hudAction = std::make_unique<Hud::HUDAction>(Game::UI::HUDActionType::Drive, this, ctx, "");
    hudActions = &ctx.GetBin<Hud::HUDAction*>();
    ShowHudAction(true);
}

// Repeated calls are harmless: showing adds only what is not there yet, and after Forget the null
// test turns both directions into no-ops.
void MountCore::ShowHudAction(bool show) {
    if (gameContext == nullptr || hudActions == nullptr)
        return;
    Core::GameContext& ctx = *gameContext;
    if (show) {
        if (!Offered())
            Core::Add(*hudActions, hudAction.get());
        // The bar is tested apart from the action, and needs a pool in the context; without one
        // the Drive action is offered alone.
        if (actionBar.Get() == nullptr && ctx.Get<Core::ComponentPool<Buildings::BuildingActionBar>>() != nullptr) {
            auto* bar = UI::WorldCanvas::Create<Buildings::BuildingActionBar>(ctx, &Transform(), BarOffset);
            bar->Init([this] { OnHudAction(*gameContext); }, "RIDE", ctx, Engine::Vector3{0.0f});
            actionBar = bar;
        }
        return;
    }
    Core::Remove(*hudActions, hudAction.get());
    // At the game's end the bar may have gone with the canvas before the bike.
    if (Buildings::BuildingActionBar* bar = actionBar.Get()) {
        Core::Remove(ctx.GetBin<Game::UI::IWorldCanvasElement*>(), static_cast<Game::UI::IWorldCanvasElement*>(bar));
        if (auto* pool = ctx.Get<Core::ComponentPool<Buildings::BuildingActionBar>>())
            Core::Reclaim(*pool, bar, ctx, true);
    }
    actionBar.Reset();
}

bool MountCore::Offered() const {
    return hudActions != nullptr && hudAction != nullptr && Core::IndexOf(*hudActions, hudAction.get()) >= 0;
}

void MountCore::OnHudAction(Core::GameContext& ctx) {
    Core::Execute(ctx, MountRideCommand{{}, this, false});
}

float MountCore::CurrentSpeed() const {
    return model != nullptr ? model->currentSpeed : 0.0f;
}

void MountCore::Update() {
    if (model == nullptr)
        return;
    if (const int32_t tier = model->GetCurrentTier(); tier != lastTier) {
        lastTier = tier;
        UpdateMountView();
    }
}

// A tier past the last view keeps the last one: the look never goes missing.
void MountCore::UpdateMountView() {
    if (mountViews.empty())
        return;
    // The lower bound covers a tier below 1. With three views, tier 0 shows the first, tier 2 the
    // second and tier 5 the third, at index 2.
    const int32_t shown = std::clamp(lastTier, 1, static_cast<int32_t>(mountViews.size()));
    for (size_t i = 0; i < mountViews.size(); ++i)
        if (mountViews[i] != nullptr)
            mountViews[i]->gameObject().SetActive(static_cast<int32_t>(i) + 1 == shown);
    mountView = mountViews[static_cast<size_t>(shown - 1)];
}

void MountCore::Forget() {
    // The offer has to go before the pointers do: once they are null, ShowHudAction returns at
    // once and the action would stay in the bin.
    ShowHudAction(false);
    gameContext = nullptr;
    hudActions = nullptr;
}

void MountCore::OnReclaim(Core::GameContext&) {
    Transform().SetPosition(Engine::Vector3{Parked});
}

void MountCore::Dispose() {
    Engine::Destroy(&gameObject());
}

void MountCore::OnDestroy() {
    Forget();
}

}  // namespace Orvane::Features::Mounts
