#pragma once

#include <functional>

#include "Engine/Math/Vector.h"

namespace Orvane::Core {
class GameContext;
}
namespace Orvane::Engine {
class Button;
class GameObject;
}  // namespace Orvane::Engine
namespace Orvane::StatefulUI {
class StatefulComponent;
}
namespace Orvane::Game::UI {
class BasePresenter;
}

namespace Orvane::Features::Store {

class CrystalModel;
class StoreResourceModel;

// The button does this one thing: listeners of an earlier opening go first.
void OnClick(Engine::Button* button, std::function<void()> handler);
// Every Collect button of the tile.
void OnCollect(StatefulUI::StatefulComponent& tile, std::function<void()> handler);
// The tile's Mention mark, lit or not.
void SetMention(StatefulUI::StatefulComponent& tile, bool active);

// A gem pack tile: its icon, its amount as a plain number and its price ("..." while the purchase
// service is not ready), the mark off. The Collect button is left to the caller.
void ShowGemPack(StatefulUI::StatefulComponent& tile, CrystalModel& pack, Core::GameContext& ctx);
// A gem-bought pack tile: its icon, its amount and its gem price, the mark off. The Collect button is
// left to the caller.
void ShowPaidPack(StatefulUI::StatefulComponent& tile, const StoreResourceModel& pack,
                  Core::GameContext& ctx);

// One pack: image Icon, text Value, the Collect button with text UpgradeCost, and the inner component
// Mention (lit in Active).
void BuildPackTile(Engine::GameObject& root, Engine::Vector2 size);

}  // namespace Orvane::Features::Store
