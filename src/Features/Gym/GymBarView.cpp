/*
 * Advances each gym model once per frame and shows the result on the exercise bars. The subsystem
 * takes the models from its own bin and the bars from a second one, and hands both to
 * GymProcessFrame, which updates the model before moving any pointer. Zone widths are animated
 * separately through SetIntervalData.
 */
#include "Features/Gym/GymBarView.h"

#include <algorithm>
#include <cmath>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/FrameLoop/UpdateVars.h"

#include "Engine/UI/RectTransform.h"
#include "Features/Gym/GymModelExtensions.h"
#include "Features/Gym/Private/GymHudViews.h"

namespace Orvane::Features::Gym {

using Core::StatType;

void GymBarView::SetPointer(float pointerValue) {
    // The value is kept even when the rects are missing. On a root 400 wide, 0.5 puts the pointer
    // at x = 200.
    value = std::clamp(pointerValue, 0.0f, 1.0f);
    if (root == nullptr || pointer == nullptr)
        return;
    Engine::Vector2 position = pointer->anchoredPosition();
    position.x = value * root->rect().width;
    pointer->SetAnchoredPosition(position);
}

void GymBarView::SetIntervalData(float oldChance, float chance, Engine::RectTransform* rt) {
    if (rt == nullptr)
        return;
    // The tween goes on after this call, so it holds a handle and stops touching the zone once
    // that is destroyed.
    Engine::Handle<Engine::RectTransform> zone(rt);
    GymTween(Engine::Handle<Engine::Component>(this), [zone, oldChance, chance](float k) {
        Engine::RectTransform* shown = zone.Get();
        if (shown == nullptr)
            return;
        // A chance of 0.4 gives a half of 0.2 and anchors at 0.3 and 0.7, so the zone stays
        // centred.
        const float half = (oldChance + k * (chance - oldChance)) * 0.5f;
        shown->SetAnchorMin({0.5f - half, 0.0f});
        shown->SetAnchorMax({0.5f + half, 1.0f});
    });
}

void GymProcessFrame(GymModel& model, float dt, int64_t totalSeconds, std::span<GymBarView* const> barViews) {
    // Pulls a positive value toward 1. The exponents multiply, so two short frames give the same
    // result as one long frame of equal total time.
    model.pumpRage.Value(std::pow(model.pumpRage.Value(), std::pow(0.994f, dt)));
    // Closes 5% of the gap per call: from 1 toward 2 it moves to 1.05.
    model.pumpRageVisual.Value(model.pumpRageVisual.Value() * 0.95f + model.pumpRage.Value() * 0.05f);
    for (StatType stat : {StatType::EnergyPotion, StatType::StaminaPotion, StatType::BarEfficiency,
                          StatType::Strength, StatType::AdrenalineCapacity})
        model.Value(stat);
    if (!model.isExercise.Value())
        GymModelExtensions::Regen(model, totalSeconds);
    if (model.inRepeat.Value()) {
        GymModelExtensions::ProcessRepeat(model, dt);
        if (model.timer.Value() <= 0.0)
            GymModelExtensions::EndRepeat(model, static_cast<double>(totalSeconds));
    }
    // Read again because EndRepeat above may have ended the repeat, in which case the pointer
    // moves in this same frame.
    if (model.inRepeat.Value())
        return;
    GymModelExtensions::ProcessPointer(model, dt);
    for (GymBarView* bar : barViews)
        bar->SetPointer(model.pointerVal.Value());
}

void GymProcessSubsystem::OnAwake(Core::GameContext& context) {
    Subsystem::OnAwake(context);
    barViews_ = &context.GetBin<GymBarView*>();
}

void GymProcessSubsystem::OnUpdate(const Core::UpdateVars& vars) {
    if (bin == nullptr || barViews_ == nullptr)
        return;
    const std::span<GymBarView* const> bars(barViews_->elems.data,
                                            static_cast<size_t>(barViews_->elems.length));
    for (int32_t i = 0; i < bin->elems.length; ++i)
        GymProcessFrame(*bin->elems.data[i], vars.dt, vars.totalSeconds, bars);
}

void GymProcessSubsystem::Dispose() {
    if (barViews_ != nullptr)
        Core::Dispose(*barViews_);
    // Makes a later OnUpdate return early.
    barViews_ = nullptr;
}

}  // namespace Orvane::Features::Gym
