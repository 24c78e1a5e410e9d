/*
 * Flattens what a view shows into maps keyed by role name, and prints the result as one line. For
 * each entry CaptureView gets a free key from KeyFor, stores the value under it and, except for
 * objects, has NoteHidden list the control if it is inactive. Entries without a control keep their
 * key, so a capture shows that the role is there.
 */
#include "Support/ViewCapture.h"

#include <string_view>

#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"
#include "StatefulUI/RoleUtils.h"
#include "StatefulUI/StatefulComponent.h"

namespace Orvane::Tests {

namespace {

using StatefulUI::RoleKind;
using StatefulUI::RoleUtils;

// The role's name, numbered from the second entry of a role on.
template <class Map>
std::string KeyFor(const Map& map, RoleKind kind, int32_t role) {
    // Three entries of a role named "Value" become "Value", "Value#2" and "Value#3". The caller
    // must store each key before asking for the next, or two entries would share one.
    const std::string name(RoleUtils::GetName(kind, role));
    std::string key = name;
    for (int n = 2; map.contains(key); ++n)
        key = name + "#" + std::to_string(n);
    return key;
}

// A missing control is not hidden, only one that exists and is inactive in the hierarchy. The kind
// in front keeps a text and a button of the same role name apart.
void NoteHidden(ViewCapture& capture, const Engine::Component* control, std::string_view kind,
                const std::string& key) {
    if (control != nullptr && !control->gameObject().activeInHierarchy())
        capture.hidden.insert(std::string(kind) + " " + key);
}

}  // namespace

ViewCapture CaptureView(const StatefulUI::StatefulComponent& view) {
    ViewCapture capture;
    for (const auto& text : view.Texts) {
        const std::string key = KeyFor(capture.texts, RoleUtils::TextRoleType(), text.Role);
        capture.texts[key] = std::string(text.Value());
        // The rich label counts only while it is alive; otherwise the plain one is used. The cast
        // gives both branches a common type.
        const Engine::Component* label = text.IsRichText && text.RichLabel.IsAlive()
                                             ? static_cast<const Engine::Component*>(text.RichLabel.Get())
                                             : text.Text.Get();
        NoteHidden(capture, label, "text", key);
    }
    for (const auto& image : view.Images) {
        const std::string key = KeyFor(capture.images, RoleUtils::ImageRoleType(), image.Role);
        const Engine::Image* control = image.Image.Get();
        capture.images[key] = control != nullptr ? control->sprite : std::string();
        NoteHidden(capture, control, "image", key);
    }
    for (const auto& button : view.Buttons) {
        const std::string key = KeyFor(capture.buttons, RoleUtils::ButtonRoleType(), button.Role);
        const Engine::Button* control = button.Button.Get();
        // A missing button reads the same as a locked one.
        capture.buttons[key] = control != nullptr && control->interactable;
        NoteHidden(capture, control, "button", key);
    }
    for (const auto& object : view.Objects) {
        const std::string key = KeyFor(capture.objects, RoleUtils::ObjectRoleType(), object.Role);
        const Engine::GameObject* control = object.Object.Get();
        // Activity is the value itself here, so objects need no entry in `hidden`.
        capture.objects[key] = control != nullptr && control->activeInHierarchy();
    }
    // A list keeps the order and the repeats of the history, so no numbering is needed.
    for (const int32_t role : view.StateHistory)
        capture.states.emplace_back(RoleUtils::GetName(RoleUtils::StateRoleType(), role));
    return capture;
}

void PrintTo(const ViewCapture& capture, std::ostream* out) {
    *out << "{";
    for (const auto& [role, text] : capture.texts)
        *out << " text " << role << "=\"" << text << "\"";
    for (const auto& [role, sprite] : capture.images)
        *out << " image " << role << "=\"" << sprite << "\"";
    for (const auto& [role, interactable] : capture.buttons)
        *out << " button " << role << "=" << (interactable ? "interactable" : "locked");
    for (const auto& [role, active] : capture.objects)
        *out << " object " << role << "=" << (active ? "active" : "inactive");
    for (const auto& hidden : capture.hidden)
        *out << " hidden(" << hidden << ")";
    for (const auto& state : capture.states)
        *out << " state " << state;
    *out << " }";
}

}  // namespace Orvane::Tests
