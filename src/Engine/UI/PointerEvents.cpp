/*
 * Routes a pointer event to an object's components by asking each one, through dynamic_cast,
 * whether it implements the handler interface. TargetOf climbs the parents to find the receiver;
 * the Raise functions call handlers on exactly the object given and never climb, so a caller
 * resolves the target first.
 */
#include "Engine/UI/PointerEvents.h"

#include <vector>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"

namespace Orvane::Engine {

namespace {
template <class Handler>
bool HasEnabled(const GameObject& object) {
    std::vector<Component*> components;
    object.GetComponents(components);
    // Looks at the component's own enabled flag, one match being enough to end the search.
    for (Component* component : components)
        if (component->enabled() && dynamic_cast<Handler*>(component) != nullptr)
            return true;
    return false;
}

// Handlers may change the object's components; the list is taken before the first one runs.
template <class Handler, class Call>
void Raise(GameObject& target, Call call) {
    std::vector<Component*> components;
    target.GetComponents(components);
    // The enabled state is read just before each call, so a handler that disables a later
    // component keeps that one from being called.
    for (Component* component : components)
        if (auto* handler = dynamic_cast<Handler*>(component);
            handler != nullptr && component->isActiveAndEnabled())
            call(*handler);
}
}  // namespace

GameObject* PointerEvents::TargetOf(GameObject* object) {
    // A null object skips the loop and gives nullptr.
    for (Transform* at = object != nullptr ? &object->transform() : nullptr; at != nullptr;
         at = at->parent()) {
        const GameObject& candidate = at->gameObject();
        if (HasEnabled<IPointerPressHandler>(candidate) || HasEnabled<IPointerReleaseHandler>(candidate) ||
            HasEnabled<IPointerClickHandler>(candidate))
            return &at->gameObject();
    }
    return nullptr;
}

void PointerEvents::RaisePress(GameObject& target) {
    Raise<IPointerPressHandler>(target, [](IPointerPressHandler& h) { h.OnPointerPress(); });
}

void PointerEvents::RaiseRelease(GameObject& target) {
    Raise<IPointerReleaseHandler>(target, [](IPointerReleaseHandler& h) { h.OnPointerRelease(); });
}

void PointerEvents::RaiseClick(GameObject& target) {
    Raise<IPointerClickHandler>(target, [](IPointerClickHandler& h) { h.OnPointerClick(); });
}

}  // namespace Orvane::Engine
