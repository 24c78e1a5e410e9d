/*
 * Small helpers through which the inventory's windows send commands and change parts of a view
 * found by role. A role that the view lacks is skipped without an error, so one piece of window
 * code can serve layouts with different parts.
 */
#include "Features/Inventory/Private/InventoryWindowKit.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"
#include "Game/PlaySoundCommand.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUISupport/StatefulComponentExtensions.h"

namespace Orvane::Features::Inventory::WindowKit {

void PlayClick(Core::GameContext& ctx) {
    Game::PlaySoundCommand sound;
    sound.key = "UI_Close";
    Core::Execute(ctx, sound);
}

void Preview(Core::GameContext& ctx, InventoryCommandType type) {
    InventoryViewCommand command;
    command.type = type;
    Core::ExecuteImmediate(ctx, command);
}

// Refreshing code binds the same button again and again; without the removal, one tap would run
// the handler once for each earlier binding. It also drops listeners added elsewhere, so a button
// bound here has this one handler.
void OnClick(StatefulUI::StatefulComponent& view, StatefulUI::ButtonRole role,
             const std::function<void()>& handler) {
    for (StatefulUI::ButtonReference* reference : StatefulUISupport::GetButtons(view, role))
        if (Engine::Button* button = reference->Button.Get()) {
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener(handler);
        }
}

// Changes just the one button that GetButton returns, whereas OnClick covers all buttons of the
// role.
void SetInteractable(StatefulUI::StatefulComponent& view, StatefulUI::ButtonRole role, bool interactable) {
    if (StatefulUI::ButtonReference* reference = view.GetButton(role))
        if (Engine::Button* button = reference->Button.Get())
            button->interactable = interactable;
}

// Walks the list itself because several images may share a role; roles are stored there as plain
// integers, hence the cast.
void Tint(StatefulUI::StatefulComponent& view, StatefulUI::ImageRole role, const Engine::Color& color) {
    for (StatefulUI::ImageReference& reference : view.Images)
        if (reference.Role == static_cast<int32_t>(role))
            if (Engine::Image* image = reference.Image.Get())
                image->color = color;
}

void TintText(StatefulUI::StatefulComponent& view, StatefulUI::TextRole role, const Engine::Color& color) {
    if (StatefulUI::TextReference* reference = view.GetText(role))
        if (Engine::TextLabel* label = reference->Text.Get())
            label->color = color;
}

void SetInnerState(StatefulUI::StatefulComponent& view, StatefulUI::InnerComponentRole role,
                   StatefulUI::StateRole state) {
    if (StatefulUI::StatefulComponent* inner = view.GetInnerComponent(role))
        inner->SetState(state);
}

}  // namespace Orvane::Features::Inventory::WindowKit
