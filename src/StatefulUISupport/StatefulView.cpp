/*
 * Finds the stateful view on the component's own game object and keeps it in a handle.
 */
#include "StatefulUISupport/StatefulView.h"

#include "Engine/Scene/GameObject.h"

namespace Orvane::StatefulUISupport {

StatefulComponent& StatefulView::view() const {
    // A handle that is already set wins, so a view assigned by the template is not replaced.
    if (_statefulComponent.Get() == nullptr)
        _statefulComponent = gameObject().GetComponent<StatefulComponent>();
    StatefulComponent* component = _statefulComponent.Get();
    if (component == nullptr)
        throw MissingRoleError("The view component carries no stateful view");
    return *component;
}

void StatefulView::Awake() {
    if (_statefulComponent.Get() == nullptr)
        _statefulComponent = gameObject().GetComponent<StatefulComponent>();
}

}  // namespace Orvane::StatefulUISupport
