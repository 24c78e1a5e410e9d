/*
 * Turns each layout into anchors, a size and an offset for `Place`, and adds the layout groups
 * that arrange children. Where the two anchors differ, the size is relative to the parent, and
 * where they meet it is absolute.
 */
#include "Game/UI/Layout.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/UI/LayoutGroup.h"
#include "Game/UI/WindowTemplates.h"

namespace Orvane::Game::UI::Layout {

void Stretch(Engine::GameObject& object, float inset) {
    Stretch(object, Insets{inset, inset, inset, inset});
}

// Insets of 10 left and 30 right give a width 40 less than the parent's and a centre moved by (10
// - 30) / 2 = -10, leaving exactly those gaps. Vertically up is positive, so the top inset is the
// one subtracted.
void Stretch(Engine::GameObject& object, Insets insets) {
    // Subtracted from zero, so that no inset gives +0 rather than -0.
    Place(object, {0.0f, 0.0f}, {1.0f, 1.0f},
          {0.0f - (insets.left + insets.right), 0.0f - (insets.top + insets.bottom)},
          {(insets.left - insets.right) / 2.0f, (insets.bottom - insets.top) / 2.0f});
}

// The offset goes to the band's centre: a height of 110 and 15 below the edge give -(15 + 55) =
// -70.
void TopBar(Engine::GameObject& object, float height, float below, float inset) {
    Place(object, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f - 2.0f * inset, height},
          {0.0f, 0.0f - (below + height / 2.0f)});
}

void CentredBox(Engine::GameObject& object, Engine::Vector2 size, Engine::Vector2 offset) {
    Pin(object, Centre, size, offset);
}

void Pin(Engine::GameObject& object, Engine::Vector2 anchor, Engine::Vector2 size, Engine::Vector2 offset) {
    Place(object, anchor, anchor, size, offset);
}

Engine::HorizontalLayoutGroup& Row(Engine::GameObject& object, float spacing) {
    auto* row = object.AddComponent<Engine::HorizontalLayoutGroup>();
    row->SetSpacing(spacing);
    return *row;
}

Engine::VerticalLayoutGroup& Column(Engine::GameObject& object, float spacing) {
    auto* column = object.AddComponent<Engine::VerticalLayoutGroup>();
    column->SetSpacing(spacing);
    return *column;
}

Engine::GridLayoutGroup& Grid(Engine::GameObject& object, Engine::Vector2 cell, Engine::Vector2 spacing) {
    auto* grid = object.AddComponent<Engine::GridLayoutGroup>();
    grid->SetCellSize(cell);
    grid->SetSpacing(spacing);
    return *grid;
}

}  // namespace Orvane::Game::UI::Layout
