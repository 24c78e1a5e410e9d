/*
 * Takes a snapshot of what a view shows and prints it as lines of text. CaptureView walks the
 * view's lists, keys each entry by role name and calls itself for the items of containers, so a
 * capture is a tree of captures. ToText flattens that tree through AppendLines, and PrintTo wraps
 * the result in braces. Sliders, toggles and inner components are not recorded.
 */
#include "StatefulUI/ViewCapture.h"

#include <ostream>
#include <string_view>

#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"
#include "StatefulUI/ContainerView.h"
#include "StatefulUI/RoleUtils.h"
#include "StatefulUI/StatefulComponent.h"

namespace Orvane::StatefulUI {

namespace {

// The role's name, numbered from the second entry of a role on.
template <class Map>
std::string KeyFor(const Map& map, RoleKind kind, int32_t role) {
    const std::string name(RoleUtils::GetName(kind, role));
    std::string key = name;
    // Three entries named Title become Title, Title#2 and Title#3. This works only if each key is
    // stored in the map before the next one is asked for.
    for (int n = 2; map.contains(key); ++n)
        key = name + "#" + std::to_string(n);
    return key;
}

// A control counts as hidden when it or an ancestor is inactive. A null control leaves no note.
void NoteHidden(ViewCapture& capture, const Engine::Component* control, std::string_view kind,
                const std::string& key) {
    if (control != nullptr && !control->gameObject().activeInHierarchy())
        capture.hidden.insert(std::string(kind) + " " + key);
}

// Each nesting level lengthens the prefix, so a text in the first item of a container named Items
// starts "Items[0]: text".
void AppendLines(std::string& out, const ViewCapture& capture, const std::string& prefix) {
    const auto line = [&](std::string_view text) {
        out += prefix;
        out += text;
        out += '\n';
    };
    for (const auto& [role, text] : capture.texts)
        line("text " + role + " = \"" + text + "\"");
    for (const auto& [role, sprite] : capture.images)
        line("image " + role + " = \"" + sprite + "\"");
    for (const auto& [role, interactable] : capture.buttons)
        line("button " + role + " = " + (interactable ? "interactable" : "locked"));
    for (const auto& [role, active] : capture.objects)
        line("object " + role + " = " + (active ? "active" : "inactive"));
    for (const auto& hidden : capture.hidden)
        line("hidden " + hidden);
    for (const auto& state : capture.states)
        line("state " + state);
    for (const auto& [role, items] : capture.containers) {
        if (items.empty())
            line("container " + role + " = empty");
        for (std::size_t i = 0; i < items.size(); ++i)
            AppendLines(out, items[i], prefix + role + "[" + std::to_string(i) + "]: ");
    }
}

}  // namespace

ViewCapture CaptureView(const StatefulComponent& view) {
    ViewCapture capture;
    for (const auto& text : view.Texts) {
        const std::string key = KeyFor(capture.texts, RoleUtils::TextRoleType(), text.Role);
        capture.texts[key] = std::string(text.Value());
        // The cast gives both branches one pointer type. A rich label that is no longer alive
        // falls back to the plain one.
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
        // A missing button is recorded like one that is not interactable, and prints as "locked".
        capture.buttons[key] = control != nullptr && control->interactable;
        NoteHidden(capture, control, "button", key);
    }
    for (const auto& object : view.Objects) {
        const std::string key = KeyFor(capture.objects, RoleUtils::ObjectRoleType(), object.Role);
        const Engine::GameObject* control = object.Object.Get();
        // The value itself tells whether the object is active, so no hidden note is needed.
        capture.objects[key] = control != nullptr && control->activeInHierarchy();
    }
    for (const int32_t role : view.StateHistory)
        capture.states.emplace_back(RoleUtils::GetName(RoleUtils::StateRoleType(), role));
    for (const auto& reference : view.Containers) {
        // A null container gets no entry at all, while one without items gets an empty list and
        // prints as "empty".
        if (reference.container == nullptr)
            continue;
        std::vector<ViewCapture>& items =
            capture.containers[KeyFor(capture.containers, RoleUtils::ContainerRoleType(), reference.role)];
        const auto& instances = reference.container->instances;
        // Slots without a live item are skipped, so the printed index counts captured items: slots
        // A, null, B print as [0] and [1].
        for (int32_t i = 0; i < instances.length; ++i)
            if (const StatefulComponent* item = instances.data[i].Get())
                items.push_back(CaptureView(*item));
    }
    return capture;
}

std::string ToText(const ViewCapture& capture) {
    std::string out;
    AppendLines(out, capture, "");
    // Drops the last line break; the check is needed because pop_back on an empty string is
    // undefined.
    if (!out.empty())
        out.pop_back();
    return out;
}

void PrintTo(const ViewCapture& capture, std::ostream* out) {
    *out << "{\n" << ToText(capture) << "\n}";
}

}  // namespace Orvane::StatefulUI
