/*
 * Turns an object's place in the hierarchy into a path, writes a rectangle's edge insets and lays
 * out groups at once. The one thing kept between calls is the list of groups, which lives in a
 * runtime slot and is reused.
 */
#include "StatefulUI/StatefulUiUtils.h"

#include <vector>

#include "Engine/Runtime/Runtime.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"

namespace Orvane::StatefulUI {

namespace {
// Kept by the game so that a state that rebuilds a layout allocates nothing once it has run.
struct LayoutGroupScratch {
    std::vector<Engine::LayoutGroup*> groups;
};
}  // namespace

std::string StatefulUiUtils::GetScenePath(const Engine::GameObject& object) {
    std::size_t length = 0;
    for (const Engine::Transform* node = &object.transform(); node != nullptr; node = node->parent())
        length += 1 + node->gameObject().name().size();

    // Filled from the end, so the walk up the parents needs no reversal.
    std::string path(length, '/');
    // For /Root/Child the length is 11: Child goes in at 6, the slash at 5 is stepped over, Root
    // goes in at 1 and end finishes at 0.
    std::size_t end = length;
    for (const Engine::Transform* node = &object.transform(); node != nullptr; node = node->parent()) {
        const std::string& name = node->gameObject().name();
        end -= name.size();
        path.replace(end, name.size(), name);
        --end;
    }
    return path;
}

void StatefulUiUtils::SetTop(Engine::RectTransform& rectangle, float top) {
    // The offset counts upwards from the anchor, so an inset of 10 from the top is stored as -10.
    rectangle.SetOffsetMax({rectangle.offsetMax().x, -top});
}

void StatefulUiUtils::SetBottom(Engine::RectTransform& rectangle, float bottom) {
    rectangle.SetOffsetMin({rectangle.offsetMin().x, bottom});
}

void StatefulUiUtils::SetLeft(Engine::RectTransform& rectangle, float left) {
    rectangle.SetOffsetMin({left, rectangle.offsetMin().y});
}

void StatefulUiUtils::SetRight(Engine::RectTransform& rectangle, float right) {
    rectangle.SetOffsetMax({-right, rectangle.offsetMax().y});
}

void StatefulUiUtils::ForceRebuildLayout(const Engine::GameObject& object) {
    std::vector<Engine::LayoutGroup*>& groups = Engine::Runtime::Slot<LayoutGroupScratch>().groups;
    object.GetComponentsInChildren(groups);
    // Disabled groups and groups without a rectangle are passed over.
    for (Engine::LayoutGroup* group : groups)
        if (group->enabled())
            if (Engine::RectTransform* rectangle = Engine::RectTransform::Of(group->gameObject()))
                Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rectangle);
    // Keeps the capacity for the next call but lets no group pointer outlive this one.
    groups.clear();
}

}  // namespace Orvane::StatefulUI
