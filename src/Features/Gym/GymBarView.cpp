#include "Features/Gym/GymBarView.h"

#include <algorithm>
#include <cmath>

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

}  // namespace Orvane::Features::Gym
