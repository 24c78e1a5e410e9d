/*
 * Builds window view trees in code from a few shared pieces. BuildWindowRoot puts the common
 * components on a root and hands back a ViewBuilder, with which a window's own parts are then
 * added; BuildPopUpWindow is a complete example. DimmedPanel, WideButton, CloseButton and Label
 * compose the usual parts, and all of them rest on Place for layout, with Fill and Style for
 * looks. ShowIn and SetCloseInteractable tie finished parts to states and roles.
 */
#include "Features/UI/WindowTemplates.h"

#include <utility>

#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"
#include "Features/UI/UIModule.h"
#include "StatefulUI/References.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUISupport/StatefulComponentExtensions.h"

namespace Orvane::Features::UI {

using StatefulUI::ButtonRole;
using StatefulUI::StateRole;

// Covers every button the view lists under the Close role, not just the first; references whose
// button is gone are skipped.
void SetCloseInteractable(StatefulUI::StatefulComponent& c, bool interactable) {
    for (StatefulUI::ButtonReference* reference : StatefulUISupport::GetButtons(c, ButtonRole::Close))
        if (Engine::Button* button = reference->Button.Get())
            button->interactable = interactable;
}

// Makes a part visible in one state and hidden in the other by adding an entry to each. Both are
// needed: with only the first, nothing here would switch the part off again when the view changes
// to the other state.
void ShowIn(StatefulUI::ViewBuilder& view, StateRole shownIn, StateRole hiddenIn, Engine::GameObject& part) {
    for (const auto& [state, shown] : {std::pair{shownIn, true}, std::pair{hiddenIn, false}}) {
        // A view applies the first state of a role only: a part shown in a state listed already joins it.
        StatefulUI::StateReference* listed = nullptr;
        // The state is looked up by role before one is created, so several parts shown in the same
        // state become several entries of one state. The first match wins, as it does when the
        // view applies states.
        for (StatefulUI::StateReference& existing : view.view().States)
            if (existing.Role == static_cast<int32_t>(state)) {
                listed = &existing;
                break;
            }
        StatefulUI::StateDescription& visibility =
            (listed != nullptr ? *listed : view.State(state))
                .Add(StatefulUI::StateDescriptionTargetType::SceneObject);
        // The entry keeps the address of the part, so the part has to live as long as the view
        // that refers to it.
        visibility.SceneObject = &part;
        visibility.SceneObjectIsActive = shown;
    }
}

// The button is 300 by 84 and anchored to the middle of the panel's bottom edge, so position
// counts from there: {0, 40} lifts it 40 units, and a negative x moves it left. The button is
// returned so that the caller can go on adjusting it.
Engine::Button& WideButton(StatefulUI::ViewBuilder& view, StatefulUI::RoleOf<ButtonRole> role,
                           const char* name, Engine::Transform* panel, const char* caption,
                           Engine::Vector2 position, const Engine::Color& color) {
    Engine::Button& button = view.Button(role, name, panel);
    Place(button.gameObject(), {0.5f, 0.0f}, {0.5f, 0.0f}, {300.0f, 84.0f}, position);
    // The background doubles as the button's target graphic.
    button.targetGraphic = &Fill(button.gameObject(), color);
    Label(button.transform(), caption, 40.0f, WindowLooks::TextDark);
    return button;
}

// Adds a child that covers its whole parent, so the parent's size alone decides the room for the
// text.
Engine::TextLabel& Label(Engine::Transform& parent, const char* text, float fontSize,
                         const Engine::Color& color, bool centred) {
    Engine::GameObject* label = Engine::GameObject::Create("Label", &parent);
    auto* caption = label->AddComponent<Engine::RichText>();
    // An empty text skips localisation and leaves the label for the caller to fill in. The pointer
    // itself must not be null, since it is read here.
    if (*text != '\0')
        StatefulUI::LocalizeCaption(*caption, text);
    Place(*label, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
    Style(*caption, fontSize, color, centred);
    return *caption;
}

// Lays a dim over the full window and a panel of the given size at its centre. The panel's
// transform is returned as the parent for the window's contents.
Engine::Transform* DimmedPanel(StatefulUI::ViewBuilder& view, Engine::Vector2 size) {
    Engine::GameObject& dim = view.Panel("Dim");
    Place(dim, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
    Fill(dim, WindowLooks::Dim);
    Engine::GameObject& panel = view.Panel("Panel");
    Place(panel, {0.5f, 0.5f}, {0.5f, 0.5f}, size);
    Fill(panel, WindowLooks::Panel);
    return &panel.transform();
}

// bottom is the height above the panel's bottom edge, centred horizontally.
void CloseButton(StatefulUI::ViewBuilder& view, Engine::Transform* panel, const char* caption, float bottom) {
    WideButton(view, ButtonRole::Close, "Close", panel, caption, {0.0f, bottom}, WindowLooks::Accent);
}

// Gives the root its canvas, fade group, transform and stateful component and records each in the
// UIView, through which other code such as the console commands reaches them. The root is already
// inactive when the builder is returned, so callers add their parts to an inactive object.
StatefulUI::ViewBuilder BuildWindowRoot(Engine::GameObject& root) {
    auto* window = root.AddComponent<UIView>();
    window->go = &root;
    window->canvas = root.AddComponent<Engine::Canvas>();
    // Each window sorts on its own; the pop-up turns this off to take its parent's order.
    window->canvas->overrideSorting = true;
    window->fadeGroup = root.AddComponent<Engine::CanvasGroup>();
    window->root = root.AddComponent<Engine::RectTransform>();
    StatefulUI::ViewBuilder view(root);
    window->view = &view.view();
    // Opened by the window manager; until then the root waits in its pool.
    root.SetActive(false);
    return view;
}

// The meaning of size depends on the anchors. Where they coincide it is the size itself; where
// they span the parent it is added to the parent's extent, so {0, 0} fills the parent and negative
// values leave a margin.
void Place(Engine::GameObject& object, Engine::Vector2 anchorMin, Engine::Vector2 anchorMax,
           Engine::Vector2 size, Engine::Vector2 position) {
    // An existing rect transform is reused, so an object can be placed again, and the root's own
    // one is not doubled.
    Engine::RectTransform* rect = Engine::RectTransform::Of(object);
    if (rect == nullptr)
        rect = object.AddComponent<Engine::RectTransform>();
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
}

// Adds a new image on each call, unlike Place, which reuses what it finds; call it once per
// object.
Engine::Image& Fill(Engine::GameObject& object, const Engine::Color& color) {
    auto* image = object.AddComponent<Engine::Image>();
    image->color = color;
    return *image;
}

// centred affects only the horizontal alignment; vertically the text is always in the middle.
void Style(Engine::TextLabel& label, float fontSize, const Engine::Color& color, bool centred) {
    label.SetFontSize(fontSize);
    label.color = color;
    label.horizontalAlignment =
        centred ? Engine::HorizontalAlignment::Center : Engine::HorizontalAlignment::Left;
    label.verticalAlignment = Engine::VerticalAlignment::Middle;
}

// A full-width band, 220 high at mid-screen, with one message in it and no button.
void BuildPopUpWindow(Engine::GameObject& root) {
    StatefulUI::ViewBuilder view = BuildWindowRoot(root);
    Engine::GameObject& band = view.Panel("Band");
    Place(band, {0.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 220.0f});
    Fill(band, WindowLooks::Panel);
    Engine::RichText& message =
        view.Text(StatefulUI::TextRole::Description, "Message", {}, &band.transform());
    // Stretched over the band with a negative size: the text box is 96 narrower than the band and
    // 220 - 40 = 180 high.
    Place(message.gameObject(), {0.0f, 0.0f}, {1.0f, 1.0f}, {-96.0f, -40.0f});
    Style(message, 44.0f, WindowLooks::Text, true);
    view.Sequence(StatefulUI::SequenceRole::PopUpOpen, "Open");
}

}  // namespace Orvane::Features::UI
