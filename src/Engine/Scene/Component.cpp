/*
 * Forwards component calls to the owning object and to Lifecycle, which does the actual enabling.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Scene/Detail/Lifecycle.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"

namespace Orvane::Engine {

// The lists hold raw pointers, so a component must leave them before its memory goes.
Component::~Component() {
    detail::Lifecycle::Forget(this);
}

Transform& Component::transform() const {
    return gameObject_->transform();
}

void Component::SetEnabled(bool enabled) {
    detail::Lifecycle::SetEnabled(this, enabled);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ != nullptr && gameObject_->activeInHierarchy();
}

}  // namespace Orvane::Engine
