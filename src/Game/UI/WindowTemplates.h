#pragma once

#include <string>

#include "Engine/Math/Vector.h"
#include "Engine/UI/Color.h"
#include "Game/UI/KitNamespace.h"
#include "StatefulUI/ViewBuilder.h"

namespace Orvane::Engine {
class Button;
class GameObject;
class Image;
class TextLabel;
class Transform;
}  // namespace Orvane::Engine

namespace Orvane::Game::UI {

// What every window template starts from: the window root (its own sorting canvas, the fade group, the
// root rectangle and the stateful view), wired into its UIView. Add the window's controls with the
// returned builder.
StatefulUI::ViewBuilder BuildWindowRoot(Engine::GameObject& root);

// Looks shared by the windows built in code.
namespace WindowLooks {
inline const Engine::Color Dim{0.0f, 0.0f, 0.0f, 0.6f};
inline const Engine::Color Panel{0.11f, 0.12f, 0.16f, 0.96f};
inline const Engine::Color Row{0.18f, 0.20f, 0.26f, 1.0f};
inline const Engine::Color RowInactive{0.14f, 0.14f, 0.15f, 1.0f};
inline const Engine::Color Accent{0.96f, 0.69f, 0.18f, 1.0f};
inline const Engine::Color Close{0.78f, 0.22f, 0.20f, 1.0f};
inline const Engine::Color Text{0.95f, 0.95f, 0.95f, 1.0f};
inline const Engine::Color TextDark{0.08f, 0.08f, 0.10f, 1.0f};
}  // namespace WindowLooks

// The object's rectangle placed by anchors (both at `anchor` for a fixed size, or a stretched span) with
// its size and offset from the anchor point.
void Place(Engine::GameObject& object, Engine::Vector2 anchorMin, Engine::Vector2 anchorMax,
           Engine::Vector2 size, Engine::Vector2 position = {0.0f, 0.0f});
// A filled rectangle drawn behind the object's other graphics.
Engine::Image& Fill(Engine::GameObject& object, const Engine::Color& color);
void Style(Engine::TextLabel& label, float fontSize, const Engine::Color& color, bool centred);
// The object is shown in the one state and hidden in the other.
void ShowIn(StatefulUI::ViewBuilder& view, StatefulUI::StateRole shownIn, StatefulUI::StateRole hiddenIn,
            Engine::GameObject& part);
// A plain text child filling `parent`: a caption that no role names.
Engine::TextLabel& Label(Engine::Transform& parent, const char* text, float fontSize,
                         const Engine::Color& color, bool centred = true);
// The dim backdrop over the screen and the centred panel a small window sits on; gives the panel.
Engine::Transform* DimmedPanel(StatefulUI::ViewBuilder& view, Engine::Vector2 size);
// A wide button with its caption, placed from the bottom centre of the panel.
Engine::Button& WideButton(StatefulUI::ViewBuilder& view, StatefulUI::RoleOf<StatefulUI::ButtonRole> role,
                           const char* name, Engine::Transform* panel, const char* caption,
                           Engine::Vector2 position, const Engine::Color& color);
// A wide Close button with its caption at the bottom of the panel.
void CloseButton(StatefulUI::ViewBuilder& view, Engine::Transform* panel, const char* caption, float bottom);
// Every Close button of the view can be pressed, or not.
void SetCloseInteractable(StatefulUI::StatefulComponent& c, bool interactable);

// The message pop-up: a band across the middle of the screen with the message (text Description) and
// its opening sequence (PopUpOpen).
void BuildPopUpWindow(Engine::GameObject& root);

}  // namespace Orvane::Game::UI
