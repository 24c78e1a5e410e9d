/*
 * Sizes grid cells from their container's width and draws a bar's fill by moving its right anchor.
 */
#include "Game/UI/LayoutComponents.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Scene/GameObject.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"

namespace Orvane::Game::UI {

void GridAutoSize::Awake() {
    AdjustSize();
}

void GridAutoSize::OnValidate() {
    root = gameObject().GetComponent<Engine::RectTransform>();
    gridLayoutGroup = gameObject().GetComponent<Engine::GridLayoutGroup>();
    AdjustSize();
}

// With a width of 1000, and spacing, left and top padding of 10, a cell is (1000 - 40 - 10) / 5 =
// 190 wide and (1000 - 30 - 10) / 5.7, about 168, high.
void GridAutoSize::AdjustSize() {
    if (root == nullptr || gridLayoutGroup == nullptr)
        return;
    const float width = root->rect().width;
    const float spacing = gridLayoutGroup->spacing().x;
    const auto left = static_cast<float>(gridLayoutGroup->padding().left);
    const auto top = static_cast<float>(gridLayoutGroup->padding().top);
    // The height follows the width too, so that the cells keep their shape on any screen.
    gridLayoutGroup->SetCellSize(
        {(width - 4.0f * spacing - left) / 5.0f, (width - 3.0f * spacing - top) / 5.7f});
}

void SliderView::Init(float value) {
    // The maximum is raised first, or `SetValue` would cut the value to the old range.
    maxValue = value;
    SetValue(value);
}

void SliderView::SetValue(float value) {
    // Ordering the bounds lets a range run backwards, since `std::clamp` needs its low bound no
    // greater than its high one.
    value = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (std::fabs(value - actualValue) < std::numeric_limits<float>::denorm_min())
        return;
    actualValue = value;
    // An empty range would divide by zero, so it counts as 0. In a range of 0 to 200, 50 gives
    // 0.25.
    const float t =
        minValue == maxValue ? 0.0f : std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
    if (fill == nullptr)
        return;
    fill->SetAnchorMin({0.0f, 0.0f});
    fill->SetAnchorMax({t, 1.0f});
}

}  // namespace Orvane::Game::UI
