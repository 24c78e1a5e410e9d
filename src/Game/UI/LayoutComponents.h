#pragma once

#include "Engine/Scene/Component.h"
#include "Game/UI/KitNamespace.h"

namespace Orvane::Engine {
class GridLayoutGroup;
class RectTransform;
}  // namespace Orvane::Engine

namespace Orvane::Game::UI {

// Sizes a grid's cells from the width of `root`: five columns, and rows of the same width's measure.
class GridAutoSize final : public Engine::Component {
public:
    Engine::GridLayoutGroup* gridLayoutGroup = nullptr;
    Engine::RectTransform* root = nullptr;

    void Awake() override;
    // Fills `root` and `gridLayoutGroup` from this object, then adjusts; what an edit in the editor runs.
    void OnValidate();
    // Cells of ((W - 4 sx - L) / 5, (W - 3 sx - T) / 5.7), W the width of `root`, sx the horizontal
    // spacing, L and T the left and top padding.
    void AdjustSize();
};

// A fill bar: the fill spans from the left edge to the value's fraction of the range.
class SliderView final : public Engine::Component {
public:
    Engine::RectTransform* rt = nullptr;
    Engine::RectTransform* fill = nullptr;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    float actualValue = 0.0f;

    // `value` becomes the maximum and is shown, full.
    void Init(float value);
    // Limited to the range; the same value again changes nothing.
    void SetValue(float value);
};

}  // namespace Orvane::Game::UI
