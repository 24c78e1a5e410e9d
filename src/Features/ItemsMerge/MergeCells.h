#pragma once

#include <functional>

#include "Engine/UI/Color.h"
#include "Game/Rarity.h"
#include "StatefulUI/Roles.h"

namespace Orvane::Core {
class GameContext;
}
namespace Orvane::Engine {
class GameObject;
class Transform;
}
namespace Orvane::StatefulUI {
class StatefulComponent;
class ViewBuilder;
}
namespace Orvane::Game::UI {
struct RarityConfig;
}

// What the two merge windows (items at the merge building, modifications at the workshop) share: the
// recipe and list cells, their colouring by rarity, and the window's frame.
namespace Orvane::Features::ItemsMerge::Cells {

// The button takes this one listener, whatever it had before.
void OnClick(StatefulUI::StatefulComponent& view, StatefulUI::ButtonRole role, std::function<void()> handler,
             bool interactable = true);
// The rarity's style, or nullptr when the table has none.
const Game::UI::RarityConfig* RarityStyle(Core::GameContext& ctx, Game::Rarity rarity);
void ColorImages(StatefulUI::StatefulComponent& c, StatefulUI::ImageRole role, const Engine::Color& color,
                 bool keepAlpha = false, float alpha = 1.0f);
void ColorTexts(StatefulUI::StatefulComponent& c, StatefulUI::TextRole role, const Engine::Color& color);
void SetImageAlpha(StatefulUI::StatefulComponent& c, StatefulUI::ImageRole role, float alpha);
void ShowText(StatefulUI::StatefulComponent& c, StatefulUI::TextRole role, bool shown);

// A shop window's panel over the dimmed screen, `height` high, with its title and its red Close cross.
Engine::Transform* ShopPanel(StatefulUI::ViewBuilder& view, const char* title, float height);

// The merge windows' frame: title, Close, the recipe (container Slots, inner HeadSlot) and the list
// (container Items of `cellKey`), the Merge button and, with `mergeAll`, the RollTen button. States
// Active (three chosen) and Inactive on the window.
void BuildMergeWindow(Engine::GameObject& root, const char* title, const char* slotKey, const char* cellKey,
                      bool mergeAll);
// A recipe or list cell: states Equipped, Default, Inactive; image Detail; its face, inner Item, with the
// button ItemAction, images Icon, Background, Detail, texts Level, Tier, and states Default, Inactive,
// Recycle, Preview, Item.
void BuildMergeCell(Engine::GameObject& root, float size);
inline constexpr float RecipeCellSize = 110.0f;
inline constexpr float ListCellSize = 80.0f;

}  // namespace Orvane::Features::ItemsMerge::Cells
