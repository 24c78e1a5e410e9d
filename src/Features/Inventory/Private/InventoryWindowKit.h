#pragma once

#include <functional>

#include "Core/Commands/Command.h"
#include "Engine/UI/Color.h"
#include "Features/Inventory/InventoryViewCommand.h"
#include "StatefulUI/Roles.h"

namespace Orvane::StatefulUI {
class StatefulComponent;
}

// What the inventory's windows share: the click sound, taps, tints and the preview's commands.
namespace Orvane::Features::Inventory::WindowKit {

void PlayClick(Core::GameContext& ctx);
void Preview(Core::GameContext& ctx, InventoryCommandType type);
// Each tap does one thing: listeners of an earlier binding go first. Every button of the role.
void OnClick(StatefulUI::StatefulComponent& view, StatefulUI::ButtonRole role,
             const std::function<void()>& handler);
void SetInteractable(StatefulUI::StatefulComponent& view, StatefulUI::ButtonRole role, bool interactable);
// Every image of the role, and the first text of the role.
void Tint(StatefulUI::StatefulComponent& view, StatefulUI::ImageRole role, const Engine::Color& color);
void TintText(StatefulUI::StatefulComponent& view, StatefulUI::TextRole role, const Engine::Color& color);
void SetInnerState(StatefulUI::StatefulComponent& view, StatefulUI::InnerComponentRole role,
                   StatefulUI::StateRole state);

}  // namespace Orvane::Features::Inventory::WindowKit
