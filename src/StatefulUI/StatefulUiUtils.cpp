#include "StatefulUI/StatefulUiUtils.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"

namespace Orvane::StatefulUI {

std::string StatefulUiUtils::GetScenePath(const Engine::GameObject& object) {
    std::size_t length = 0;
    for (const Engine::Transform* node = &object.transform(); node != nullptr; node = node->parent())
        length += 1 + node->gameObject().name().size();

    // Filled from the end, so the walk up the parents needs no reversal.
    std::string path(length, '/');
    std::size_t end = length;
    for (const Engine::Transform* node = &object.transform(); node != nullptr; node = node->parent()) {
        const std::string& name = node->gameObject().name();
        end -= name.size();
        path.replace(end, name.size(), name);
        --end;
    }
    return path;
}

}  // namespace Orvane::StatefulUI
