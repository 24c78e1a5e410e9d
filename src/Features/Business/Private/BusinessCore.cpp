/*
 * Connects a placed building to its business model. The model's opened flag serves as the
 * building's state, and entering or leaving the building opens or closes the business window.
 * OnScreen, OffScreen and OnStateChange share `businessBar`, where null means that no bar is up.
 */
#include "Features/Business/Private/BusinessCore.h"

#include <memory>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/Pools/PooledViews.h"
#include "Engine/Log.h"
#include "Features/Business/BusinessModel.h"
#include "Features/Business/Private/BusinessPresenters.h"
#include "Features/UI/BusinessBarView.h"
#include "Game/UI/OpenWindow.h"
#include "Game/UI/WorldCanvas.h"

namespace Orvane::Features::Business {

void BusinessCore::Init(Core::GameContext& context) {
    BuildingCore::Init(context);
    hudAction = std::make_unique<Game::UI::HUDAction>(Game::UI::HUDActionType::Business, this, context, "");
}

Core::DataVar<bool>& BusinessCore::GetState() {
    // Unlike IsUnlocked, this has no answer for a building without a model, so SetModel must come
    // first.
    return *model->data->isUnlocked;
}

bool BusinessCore::IsUnlocked() const {
    return model != nullptr && model->IsUnlocked();
}

void BusinessCore::OnBuildingEnter(Core::GameContext& context) {
    // The null test stands first, so the model is dereferenced only when there is one. A missing
    // model and a window that fails to open end in the same log line.
    if (model == nullptr || UI::Open<BusinessPresenter>(context, *model) == nullptr)
        Engine::Log::Error("No window to show the business " + businessKey);
}

void BusinessCore::OnBuildingExit(Core::GameContext& context) {
    if (auto* windows = context.Find<Game::UI::UIModule>())
        windows->Close(BusinessPresenter::WindowKey, context);
}

void BusinessCore::OnScreen(Core::GameContext& context) {
    // A bar already up must not be replaced: the pointer to it would be lost, and OffScreen could
    // no longer give it back.
    if (!IsUnlocked() || businessBar != nullptr)
        return;
    businessBar = Game::UI::WorldCanvas::Create<UI::BusinessBarView>(context, &transform(), {0.0f, 2.0f, 0.0f});
}

void BusinessCore::OnStateChange(bool old, bool unlocked, Core::GameContext& context) {
    BuildingCore::OnStateChange(old, unlocked, context);
    // A business opened out of sight gets no bar now; OnScreen adds it when the building next
    // comes into view.
    if (unlocked && visible)
        OnScreen(context);
}

void BusinessCore::OffScreen(Core::GameContext& context) {
    // Whatever the flag says now: a kept bar never outlives the building's time on screen.
    if (businessBar == nullptr)
        return;
    // The bar leaves the canvas bin before it goes back to the pool, so the bin does not keep an
    // element that is no longer in use. Clearing the pointer afterwards lets the next OnScreen
    // create a bar again.
    Core::Remove(context.GetBin<Game::UI::IWorldCanvasElement*>(),
                 static_cast<Game::UI::IWorldCanvasElement*>(businessBar));
    Core::ReclaimPooled(context, businessBar, false);
    businessBar = nullptr;
}

}  // namespace Orvane::Features::Business
