/*
 * Runs one gate's part in the scene. Init ties the core to the opened value of its model; each
 * report of that value sets the obstacle, and a change from closed to open also drops the map
 * marker and the lock bar. OnScreen and OffScreen bring and remove the bar as the gate comes into
 * view and leaves it, with a null freshBar meaning that none is up.
 */
#include "Features/Gates/GatesCore.h"

#include "Core/Commands/IProcess.h"
#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/Context/MultiKeyBin.h"
#include "Core/Pools/PooledViews.h"
#include "Core/Utils/StringHash.h"
#include "Engine/Scene/GameObject.h"
#include "Features/Camera/FocusCameraProcessor.h"
#include "Features/FreshBusiness/FreshBusinessBar.h"
#include "Features/Gates/GatesModel.h"
#include "Features/Minimap/PlayerMapElement.h"
#include "Game/UI/WorldCanvas.h"
#include "StatefulUI/LocalizationUtils.h"

namespace Orvane::Features::Gates {

void GatesCore::Init(GatesModel& model, Core::GameContext& context) {
    ctx = &context;
    gatesModel = &model;
    // A core can be initialised again, and the old subscription would go on reporting the earlier
    // model.
    subscription.Dispose();
    // Called at once with (current, current): a gate loaded open loses its obstacle here, quietly.
    subscription =
        model.data->opened->Subscribe([this](const bool& old, const bool& open) { OnOpened(old, open); });
    inited = true;
}

void GatesCore::OnOpened(bool old, bool open) {
    UpdateState(open);
    if (old || !open || ctx == nullptr)
        return;
    // The core need not be in the map's bin, so it is looked for before it is removed.
    if (Core::IndexOf(ctx->GetBin<Minimap::IMapElement*>(), static_cast<Minimap::IMapElement*>(this)) >= 0)
        Minimap::RemoveMapElement(*ctx, *this);
    RemoveBar(*ctx);
}

Core::DataVar<bool>& GatesCore::GetState() {
    // Valid only after Init has set gatesModel.
    return *gatesModel->data->opened;
}

bool GatesCore::IsUnlocked() const {
    return gatesModel != nullptr && gatesModel->IsOpen();
}

void GatesCore::OnScreen(Core::GameContext& context) {
    // A bar already up is kept, so repeated calls do not stack bars.
    if (IsUnlocked() || gatesModel == nullptr || freshBar != nullptr)
        return;
    freshBar =
        UI::WorldCanvas::Create<FreshBusiness::FreshBusinessBar>(context, &transform(), {0.0f, 2.0f, 0.0f});
    const GatesConfig& config = *gatesModel->staticData;
    freshBar->Init(config.lockString, "", context, {config.byBoss, config.bossNum, config.spawner});
}

void GatesCore::OffScreen(Core::GameContext& context) {
    if (!IsUnlocked())
        RemoveBar(context);
}

void GatesCore::RemoveBar(Core::GameContext& context) {
    if (freshBar == nullptr)
        return;
    // The bar leaves the canvas bin before it returns to the pool, so the canvas does not go on
    // using a pooled object. Clearing freshBar then lets OnScreen create a new one.
    Core::Remove(context.GetBin<UI::IWorldCanvasElement*>(), static_cast<UI::IWorldCanvasElement*>(freshBar));
    Core::ReclaimPooled(context, freshBar, false);
    freshBar = nullptr;
}

void GatesCore::UpdateState(bool open) {
    if (obstacle != nullptr)
        obstacle->SetActive(!open);
    if (instantDisableOnOpen != nullptr)
        instantDisableOnOpen->SetActive(!open);
}

std::string GatesCore::BuildingKey() const {
    return gatesModel != nullptr ? gatesModel->staticData->key : gameObject().name();
}

void FocusOnGate(Core::GameContext& ctx, std::string_view key) {
    Core::List<GatesCore*>* cores = nullptr;
    if (!Core::TryGet(ctx.GetMultiKeyBin<GatesCore*>(), Core::StringHash(key), cores))
        return;
    for (int32_t i = 0; i < cores->length; ++i) {
        ::Orvane::Camera::FocusCameraProcess focus;
        focus.title = StatefulUI::LocalizationUtils::GetPhrase("GATE_UNLOCK", "New Area Unlocked");
        focus.position = cores->data[i]->pos;
        Core::ExecuteProcess(ctx, focus);
    }
}

void GatesCore::OnDestroy() {
    // The handler captures this core, so it has to go before the core does.
    subscription.Dispose();
    BuildingCore::OnDestroy();
}

}  // namespace Orvane::Features::Gates
