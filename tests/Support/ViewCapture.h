#pragma once

#include <algorithm>
#include <string>

#include "Engine/UI/Selectable.h"
#include "StatefulUI/RoleUtils.h"
#include "StatefulUI/StatefulComponent.h"
#include "StatefulUI/ViewCapture.h"

namespace Orvane::Tests {

using StatefulUI::CaptureView;
using StatefulUI::TextTable;
using StatefulUI::ViewCapture;

// What the view shows, one line a control (StatefulUI::ToText), then what each inner view shows, its
// lines led by its role ("Item: text Value = ..."): a whole screen, to compare in one go.
inline std::string Screen(const StatefulUI::StatefulComponent& view) {
    std::string screen = StatefulUI::ToText(CaptureView(view));
    for (const StatefulUI::InnerComponentReference& inner : view.InnerComponents) {
        if (!inner.InnerComponent)
            continue;
        const std::string role(
            StatefulUI::RoleUtils::GetName(StatefulUI::RoleUtils::InnerComponentRoleType(), inner.Role));
        std::string lines = Screen(*inner.InnerComponent);
        for (std::size_t at = 0; at < lines.size();) {
            const std::size_t end = std::min(lines.find('\n', at), lines.size());
            screen += (screen.empty() ? "" : "\n") + role + ": " + lines.substr(at, end - at);
            at = end + 1;
        }
    }
    return screen;
}

// Taps the view's first button of `role`, as a player would; false where the view has none or it
// cannot be pressed now.
inline bool Press(StatefulUI::StatefulComponent& view, StatefulUI::RoleOf<StatefulUI::ButtonRole> role) {
    StatefulUI::ButtonReference* button = view.GetButton(role);
    return button != nullptr && button->Button && button->Button->Press();
}

}  // namespace Orvane::Tests
