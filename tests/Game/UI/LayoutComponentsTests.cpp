/*
 * Checks the arithmetic of two layout components on objects built by hand: the cell size a grid
 * derives from its rectangle, spacing and padding, and the right anchor a slider gives its fill.
 * No frames run, so the results come straight from the calls.
 */
#include "Game/UI/LayoutComponents.h"

#include <gtest/gtest.h>

#include "Engine/Scene/GameObject.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Game/UI/WindowTemplates.h"

namespace Orvane::Game::UI {
namespace {

TEST(GridAutoSizeTest, FiveColumnsFromTheWidthAndRowsFromItToo) {
    Engine::GameObject* grid = Engine::GameObject::Create("Grid", nullptr);
    Place(*grid, {0.5f, 0.5f}, {0.5f, 0.5f}, {1000.0f, 300.0f});
    auto* layout = grid->AddComponent<Engine::GridLayoutGroup>();
    layout->SetSpacing({10.0f, 40.0f});
    auto* size = grid->AddComponent<GridAutoSize>();
    size->OnValidate();
    // Five columns have four gaps between them: (1000 - 4 * 10) / 5 = 192.
    EXPECT_FLOAT_EQ(layout->cellSize().x, 192.0f);
    EXPECT_NEAR(layout->cellSize().y, 970.0f / 5.7f, 1e-3f);
    layout->padding().left = 20;
    layout->padding().top = 58;
    size->AdjustSize();
    // The left padding comes off the width: (1000 - 20 - 40) / 5 = 188. The top padding comes off
    // the height sum: (970 - 58) / 5.7 = 160.
    EXPECT_FLOAT_EQ(layout->cellSize().x, 188.0f);
    EXPECT_NEAR(layout->cellSize().y, 160.0f, 1e-3f);
    Engine::Destroy(grid);
}

TEST(SliderViewTest, TheFillSpansTheValuesShareOfTheRange) {
    Engine::GameObject* bar = Engine::GameObject::Create("Bar", nullptr);
    Engine::GameObject* fillObject = Engine::GameObject::Create("Fill", &bar->transform());
    Place(*fillObject, {0.0f, 0.0f}, {0.3f, 0.7f}, {0.0f, 0.0f});
    auto* slider = bar->AddComponent<SliderView>();
    slider->fill = fillObject->GetComponent<Engine::RectTransform>();
    slider->Init(10.0f);
    EXPECT_FLOAT_EQ(slider->fill->anchorMax().x, 1.0f);
    EXPECT_FLOAT_EQ(slider->fill->anchorMax().y, 1.0f);
    slider->SetValue(2.5f);
    // 2.5 of a range of 10 is a quarter.
    EXPECT_FLOAT_EQ(slider->fill->anchorMax().x, 0.25f);
    // The same value again leaves the fill alone.
    slider->fill->SetAnchorMax({0.9f, 1.0f});
    slider->SetValue(2.5f);
    EXPECT_FLOAT_EQ(slider->fill->anchorMax().x, 0.9f);
    slider->SetValue(50.0f);
    // A value past the maximum is clamped before it is stored.
    EXPECT_FLOAT_EQ(slider->actualValue, 10.0f);
    EXPECT_FLOAT_EQ(slider->fill->anchorMax().x, 1.0f);
    // An empty range has no share to compute, so the fill goes to 0.
    slider->minValue = slider->maxValue = 4.0f;
    slider->SetValue(7.0f);
    EXPECT_FLOAT_EQ(slider->fill->anchorMax().x, 0.0f);
    Engine::Destroy(bar);
}

}  // namespace
}  // namespace Orvane::Game::UI
