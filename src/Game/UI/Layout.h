#pragma once

#include "Engine/Math/Vector.h"
#include "Game/UI/KitNamespace.h"

namespace Orvane::Engine {
class GameObject;
class GridLayoutGroup;
class HorizontalLayoutGroup;
class VerticalLayoutGroup;
}  // namespace Orvane::Engine

// Where a window's controls sit in their parent, said as a layout rather than anchors and offsets:
//
//   Layout::Stretch(dim);
//   Layout::CentredBox(panel, {900.0f, 640.0f});
//   Layout::TopBar(header, 110.0f, 15.0f, 100.0f);
//   Layout::Pin(close, Layout::TopRight, {96.0f, 96.0f}, {-64.0f, -64.0f});
//   Layout::Grid(items, {250.0f, 96.0f}, {16.0f, 16.0f});
namespace Orvane::Game::UI::Layout {

// The points of the parent that a control of fixed size hangs from.
inline constexpr Engine::Vector2 TopLeft{0.0f, 1.0f};
inline constexpr Engine::Vector2 Top{0.5f, 1.0f};
inline constexpr Engine::Vector2 TopRight{1.0f, 1.0f};
inline constexpr Engine::Vector2 Left{0.0f, 0.5f};
inline constexpr Engine::Vector2 Centre{0.5f, 0.5f};
inline constexpr Engine::Vector2 Right{1.0f, 0.5f};
inline constexpr Engine::Vector2 BottomLeft{0.0f, 0.0f};
inline constexpr Engine::Vector2 Bottom{0.5f, 0.0f};
inline constexpr Engine::Vector2 BottomRight{1.0f, 0.0f};

// How far a stretched control stays in from each edge of its parent.
struct Insets {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
};

// Over the whole parent, `inset` in from every edge.
void Stretch(Engine::GameObject& object, float inset = 0.0f);
// Over the parent but for the insets.
void Stretch(Engine::GameObject& object, Insets insets);
// A band across the top of the parent, `height` high, `below` under its top edge and `inset` in from
// each side.
void TopBar(Engine::GameObject& object, float height, float below = 0.0f, float inset = 0.0f);
// A box of `size` around the parent's centre, moved by `offset`.
void CentredBox(Engine::GameObject& object, Engine::Vector2 size, Engine::Vector2 offset = {0.0f, 0.0f});
// A box of `size` whose centre is `offset` from the parent's point `anchor`.
void Pin(Engine::GameObject& object, Engine::Vector2 anchor, Engine::Vector2 size,
         Engine::Vector2 offset = {0.0f, 0.0f});

// The object's children side by side, left to right, `spacing` apart.
Engine::HorizontalLayoutGroup& Row(Engine::GameObject& object, float spacing);
// The object's children one under another, `spacing` apart.
Engine::VerticalLayoutGroup& Column(Engine::GameObject& object, float spacing);
// The object's children in cells of `cell`, `spacing` apart, filling rows from the top left.
Engine::GridLayoutGroup& Grid(Engine::GameObject& object, Engine::Vector2 cell, Engine::Vector2 spacing);

}  // namespace Orvane::Game::UI::Layout
