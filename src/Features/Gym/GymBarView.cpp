#include "Features/Gym/GymBarView.h"

#include <algorithm>
#include <cmath>

#include "Core/Context/Bin.h"
#include "Core/Context/GameContext.h"
#include "Core/FrameLoop/UpdateVars.h"

#include "Engine/UI/RectTransform.h"
#include "Features/Gym/GymModelExtensions.h"

namespace Orvane::Features::Gym {

using Core::StatType;

void GymBarView::SetPointer(float pointerValue) {
    value = std::clamp(pointerValue, 0.0f, 1.0f);
    if (root == nullptr || pointer == nullptr)
        return;
    Engine::Vector2 position = pointer->anchoredPosition();
    position.x = value * root->rect().width;
    pointer->SetAnchoredPosition(position);
}

void GymProcessFrame(GymModel& model, float dt, int64_t totalSeconds, std::span<GymBarView* const> barViews) {
    model.pumpRage.Value(std::pow(model.pumpRage.Value(), std::pow(0.994f, dt)));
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
    barViews_ = nullptr;
}

}  // namespace Orvane::Features::Gym
